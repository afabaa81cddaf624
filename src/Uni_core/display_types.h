#pragma once

// The platform's display types, under the short names that widgets and screens use.

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/sprite.h"
#include "platform/display/text_field.h"
#include "platform/display/tweens.h"
#include "platform/services.h"

using platform::Align;
using platform::Bitmap;
using platform::Callback;
using platform::DisplayObject;
using platform::Picture;
using platform::Point;
using platform::Pointer;
using platform::Rgb;
using platform::Shape;
using platform::Sprite;
using platform::TextField;
using platform::VAlign;
