/// @file
/// The picture of the default network that the main window shows beside its fields.
#pragma once

#include <QPixmap>

/// Ten numbered circles joined by straight lines into the compiled-in default network: node 0
/// on top, 1 to 5 below it in a column, and 7, 6, 2, 8, 9 across through node 2. It is a fixed
/// picture, 128 by 142 pixels, and does not follow edits of the network tables.
QPixmap DefaultNetworkPicture();
