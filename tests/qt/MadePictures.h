#pragma once
// Pictures made for the tests, and the measures that compare them.

#include <QByteArray>
#include <QImage>

namespace testpictures {

// A photograph's broad shading in every channel, smooth over tens of pixels,
// so that its drawings at other scales compare with little left to resampling.
QImage photo(int width, int height);

// The image as a PNG file's bytes, through libpng, interlaced or not.
QByteArray png(const QImage& image, bool interlaced);

// Each box of side pixels as one pixel, its mean; the last boxes of a row or column may be smaller.
QImage boxMeans(const QImage& image, int side);

// The largest difference of one colour channel between two images; 255 when their sizes differ.
int largestDifference(const QImage& a, const QImage& b);

}  // namespace testpictures
