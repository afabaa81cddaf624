#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display_object.h"
#include "platform/text/text_layout.h"

namespace platform {

/// A wrapped text in a field of fixed size, which ignores the pointer. The text is laid out only when it
/// has changed and is needed, so assigning it on every frame is cheap.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text, const TextFormat& format)
        : field_{0, 0, width, height}, text_(text), format_(format) {}

    const std::string& text() const { return text_; }
    void set_text(std::string_view text);

    const TextFormat& format() const { return format_; }
    void set_format(const TextFormat& format);
    void set_color(Rgb color);

    /// The height of the laid-out lines.
    double text_height() const { return layout()->height(); }

protected:
    Rect content_bounds() const override { return field_; }
    void draw_content(const DrawContext& context) const override;
    DisplayObject* content_at(Point /*own*/) override { return nullptr; }

private:
    const std::shared_ptr<const TextLayout>& layout() const;

    Rect field_;
    std::string text_;
    TextFormat format_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace platform
