#pragma once
// The splash picture (1680 x 2316 twips): a praying figure under an arch of light, drawn by the
// program itself, at the device pixel ratio asked for. The reader window shows it again under the last
// message.
#include <QImage>

constexpr double kSplashPictureWidth = 1680;  // twips
constexpr double kSplashPictureHeight = 2316; // twips
QImage drawSplashPicture(qreal ratio);
