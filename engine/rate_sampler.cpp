// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rate_sampler.h"

#include <cstddef>

namespace engine {

void RateSampler::Reserve(int count) {
    const auto n = static_cast<std::size_t>(count);
    for (auto* room : {&id_, &alias_, &small_, &large_}) {
        room->reserve(n);
    }
    share_.reserve(n);
}

void RateSampler::Build(const double rates[], const int ids[], int count) {
    id_.clear();
    total_ = 0;
    for (int i = 0; i < count; ++i) {
        // An element that cannot fail has no column: the rounding of the columns' shares could
        // otherwise leave it one to be chosen from.
        if (rates[ids[i]] > 0) {
            id_.push_back(ids[i]);
            total_ += rates[ids[i]];
        }
    }
    const int columns = static_cast<int>(id_.size());
    share_.resize(columns);
    alias_.resize(columns);
    small_.clear();
    large_.clear();
    for (int c = 0; c < columns; ++c) {
        share_[c] = rates[id_[c]] * columns / total_;
        alias_[c] = id_[c];
        (share_[c] < 1 ? small_ : large_).push_back(c);
    }
    // A column under its share is filled up from one over it, which then has that much less.
    while (!small_.empty() && !large_.empty()) {
        const int under = small_.back();
        small_.pop_back();
        const int over = large_.back();
        alias_[under] = id_[over];
        share_[over] = (share_[over] + share_[under]) - 1;
        if (share_[over] < 1) {
            large_.pop_back();
            small_.push_back(over);
        }
    }
    // What is left over is off its whole column only by rounding.
    for (int c : small_) {
        share_[c] = 1;
    }
    for (int c : large_) {
        share_[c] = 1;
    }
}

}  // namespace engine
