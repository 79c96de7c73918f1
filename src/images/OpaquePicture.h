// A picture as the window's picture boxes show it: opaque, transparent parts on white.
#pragma once

#include <QImage>

namespace images {

/// picture in 32 bits per pixel without alpha, drawn over white: transparent parts show white,
/// the picture boxes' background and that of a product photo. A null picture stays null.
QImage OpaquePicture(const QImage& picture);

} // namespace images
