// The product picture the watermark window tries a watermark on.
#pragma once

#include <QImage>

namespace images {

/// The sample the canvas shows until another picture is put there: a product on a plain ground.
QImage SampleProductPicture();

/// The canvas put back: "sy_pic1.jpg" of the program folder, or SampleProductPicture when that
/// file is missing or cannot be read.
QImage RestoredSamplePicture();

} // namespace images
