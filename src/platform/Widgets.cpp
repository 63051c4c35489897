/*
 * Keeps a label and the source of its text linked in both directions, and marks widgets as touched
 * when what they show is set anew. A link is cut at both ends together, so neither side keeps a
 * pointer to the other once it goes.
 */
#include "platform/Widgets.h"

namespace platform {

Label::~Label() { Unfeed(); }

void Label::Link(TextSource& source) {
  Unfeed();
  if (source.label_ != nullptr) source.label_->Unfeed();
  source_ = &source;
  source.label_ = this;
}

void Label::Replace(std::string_view text) {
  Unfeed();
  text_.assign(text);
  ++changes_;
  Touch();
}

void Label::Unfeed() const {
  if (source_ == nullptr) return;
  source_->label_ = nullptr;
  source_ = nullptr;
}

void Label::WriteFromSource() const {
  if (source_ == nullptr) return;
  // Unfeed() clears source_, so the pointer is kept first; later reads then use the stored text.
  TextSource* source = source_;
  Unfeed();
  source->WriteText(text_);
}

void Button::Invoke() const {
  // Safe while an operation loads a scene: destruction waits until the press has ended.
  for (const auto& operation : bindings_) operation();
}

void Button::SetCaption(std::string caption, char shortcut) {
  caption_ = std::move(caption);
  shortcut_ = shortcut;
  Touch();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  Touch();
}

void Dropdown::SetValue(int index) {
  if (value_ == index) return;
  value_ = index;
  Touch();
}

void Image::SetColor(const Color& color) {
  if (color_ == color) return;
  color_ = color;
  Touch();
}

}  // namespace platform
