#pragma once
// The background picture of the overview page's cells, drawn by the program itself.
#include <QImage>

namespace documentpictures {
// A soft lilac ground with small flowers, 2112 x 1152 twips; it tiles without seams.
QImage background();
} // namespace documentpictures
