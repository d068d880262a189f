// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_cover.h"

#include <algorithm>
#include <cmath>

namespace {

// About the size of a name: most boxes fall into one cell or two.
constexpr double kCell = 24;

}  // namespace

ScreenCover::ScreenCover(const QRectF& screen)
    : left_(screen.left()),
      top_(screen.top()),
      columns_(std::max(1, static_cast<int>(std::ceil(screen.width() / kCell)))),
      rows_(std::max(1, static_cast<int>(std::ceil(screen.height() / kCell)))),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

ScreenCover::Reach ScreenCover::CellsOf(const QRectF& box) const {
    const auto column = [this](double x) {
        return std::clamp(static_cast<int>((x - left_) / kCell), 0, columns_ - 1);
    };
    const auto row = [this](double y) {
        return std::clamp(static_cast<int>((y - top_) / kCell), 0, rows_ - 1);
    };
    return {column(box.left()), column(box.right()), row(box.top()), row(box.bottom())};
}

bool ScreenCover::Free(const QRectF& box) const {
    const Reach reach = CellsOf(box);
    for (int r = reach.r0; r <= reach.r1; ++r) {
        for (int c = reach.c0; c <= reach.c1; ++c) {
            for (const QRectF& taken : cells_[static_cast<std::size_t>(r) * columns_ + c]) {
                if (taken.intersects(box)) {
                    return false;
                }
            }
        }
    }
    return true;
}

void ScreenCover::Take(const QRectF& box) {
    const Reach reach = CellsOf(box);
    for (int r = reach.r0; r <= reach.r1; ++r) {
        for (int c = reach.c0; c <= reach.c1; ++c) {
            cells_[static_cast<std::size_t>(r) * columns_ + c].push_back(box);
        }
    }
}
