#include "engine/failure_elements.h"

#include "engine/random.h"

namespace engine {

int BuildElementList(ModelState& model, FailureElement elements[], int& link_count) {
    int count = 0;
    link_count = 0;
    for (int r = 0; r < kPathRows && model.paths[r][0] != -1; ++r) {
        for (int c = 0; c < kNodes && model.paths[r][c] != -1; ++c) {
            const int node = model.paths[r][c];
            if (model.on_path[node] == 0) {
                elements[count++] = {kNodeElement, node, 0, jfr[node]};
                model.on_path[node] = 1;
            }
        }
    }
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            if (connectivity[j][k] == 1 && model.on_path[j] == 1 && model.on_path[k] == 1 &&
                model.tie_listed[j][k] == 0) {
                elements[count++] = {kLinkElement, j, k, frtie};
                model.tie_listed[j][k] = 1;
                ++link_count;
            }
        }
    }
    return count;
}

namespace {

// One draw picks a point on [0, total_rate]; the entry whose share of the running sum of positive
// rates covers it fails. So each entry fails with chance rate / total, wherever it stands.
int ChooseByRate(const FailureElement elements[], double total_rate, int count) {
    const double x = RandomDraw() * total_rate / kRandomMax;
    double sum = 0;
    int last_positive = -1;
    for (int i = 0; i < count; ++i) {
        if (elements[i].rate > 0) {
            sum += elements[i].rate;
            last_positive = i;
            if (sum >= x) {
                return i;
            }
        }
    }
    return last_positive >= 0 ? last_positive : 0;
}

}  // namespace

int FailChosenElement(FailureElement elements[], double& total_rate, int count) {
    const int index = ChooseByRate(elements, total_rate, count);
    total_rate -= elements[index].rate;
    elements[index].rate = 0;
    return index;
}

void FailRandomElement(int matrix[kNodes][kNodes], FailureElement elements[], double& total_rate,
                       int count) {
    if (count <= 0) {
        return;
    }
    const FailureElement& chosen = elements[FailChosenElement(elements, total_rate, count)];
    if (chosen.kind == kNodeElement) {
        for (int i = 0; i < kNodes; ++i) {
            matrix[chosen.j][i] = 0;
            matrix[i][chosen.j] = 0;
        }
    } else {
        matrix[chosen.j][chosen.k] = 0;
        matrix[chosen.k][chosen.j] = 0;
    }
}

}  // namespace engine
