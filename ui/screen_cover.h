// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a drawing has covered of the screen, to tell where a name still fits.
#pragma once

#include <vector>

#include <QRectF>

/// The boxes taken on a screen, filed by the cells of a coarse grid over it, so that whether a
/// box is free costs a look at the few boxes near it, whatever the drawing holds.
class ScreenCover {
  public:
    explicit ScreenCover(const QRectF& screen);

    /// Whether `box` meets no box taken.
    bool Free(const QRectF& box) const;
    void Take(const QRectF& box);

  private:
    /// The cells `box` reaches, a range of columns and rows.
    struct Reach {
        int c0, c1, r0, r1;
    };
    Reach CellsOf(const QRectF& box) const;

    double left_;
    double top_;
    int columns_;
    int rows_;
    std::vector<std::vector<QRectF>> cells_;
};
