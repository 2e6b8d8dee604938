/*
 * Defines shared colour constants; transparentWhite is white with zero alpha.
 */
#include "Color.h"

const Color Color::white(255, 255, 255, 255);
const Color Color::black(0, 0, 0, 255);
const Color Color::transparentWhite(255, 255, 255, 0);
