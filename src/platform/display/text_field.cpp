/*
 * Lays text out on demand and paints it as one draw item. A new text leaves the old layout in
 * place; layout() notices the mismatch when it is next asked.
 */
#include "platform/display/text_field.h"

namespace platform {

void TextField::set_text(std::string_view text) {
    if (text != text_) text_ = text;
}

void TextField::set_format(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    // layout() compares only the text, so a changed format has to drop the layout here.
    layout_.reset();
}

void TextField::set_color(Rgb color) {
    TextFormat format = format_;
    format.color = color;
    set_format(format);
}

const std::shared_ptr<const TextLayout>& TextField::layout() const {
    if (!layout_ || layout_->text() != text_) {
        layout_ = std::make_shared<TextLayout>(text_, format_, field_.width, field_.height);
    }
    return layout_;
}

void TextField::draw_content(const DrawContext& context) const {
    // The field is tested before layout() is called, so drawing a text that is out of view costs
    // no layout.
    if (text_.empty() || !context.item_for(field_)) return;
    const auto& lines = layout();
    if (!context.item_for(lines->extent())) return;
    if (auto item = context.item_for(to_rect(lines->ink_area()))) {
        item->text = lines;
        context.list.push_back(std::move(*item));
    }
}

}  // namespace platform
