#ifndef KGE_TINY_XML_READERS_H
#define KGE_TINY_XML_READERS_H

// Typed attribute queries for the engine's value records, so loaders can write
//   element->QueryValueAttribute("bounds", &bounds_);
// Include this header before any such query. They return TIXML_NO_ATTRIBUTE and leave the
// destination alone when the attribute is missing; otherwise TIXML_SUCCESS, also for a
// malformed text (which gives the parser's fallback).

#include <string>
#include <tinyxml.h>

#include "Color.h"
#include "Rect.h"

// Replaces all four bytes.
template <>
int TiXmlElement::QueryValueAttribute<Color>(const std::string& name, Color* outValue) const;

// Replaces x, y, width and height; keeps the destination's z (a widget's layer).
template <>
int TiXmlElement::QueryValueAttribute<Rect>(const std::string& name, Rect* outValue) const;

#endif
