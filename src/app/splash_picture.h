#pragma once
// The splash picture (1680 x 2316 twips): a praying figure under an arch of light, drawn by the
// program itself, at the device pixel ratio asked for. The reader window shows it again under the last
// message.
#include <QImage>

QImage drawSplashPicture(qreal ratio);
