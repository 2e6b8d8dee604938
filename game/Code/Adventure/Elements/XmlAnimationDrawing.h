#ifndef KRV_ADVENTURE_ELEMENTS_XML_ANIMATION_DRAWING_H
#define KRV_ADVENTURE_ELEMENTS_XML_ANIMATION_DRAWING_H

// What the renderers of key-frame animations share. Their animation plays as a widget of
// the screen that stands two screens to the right and below, outside the picture, and the
// renderer draws it itself inside the element's translation.

class AdventureScreenBase;
class Animation2D;
class Graphics;

// The animation loaded under the id in the screen's player; null without a player.
Animation2D* findAnimation(const AdventureScreenBase* screen, int animationId);

// Draws the animation's elements at the element: back by the offsets, then at the
// animation widget's own position.
void drawXmlAnimation(Graphics* graphics, Animation2D* animation, float offsetX, float offsetY);

#endif
