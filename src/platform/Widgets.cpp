/*
 * Holds the setters and the saving and loading behind the widgets. A setter that changes something
 * calls Touch; the LoadWidget methods put values back without it. Each of them casts unchecked to
 * its own class's state, so it must be given what the same class's SaveWidget made. A label and
 * the TextSource feeding it point at each other, and Unfeed clears both pointers together.
 */
#include "platform/Widgets.h"

namespace platform {

namespace {

// Each widget's own state, as SaveWidget copies it.
struct LabelState : WidgetState {
  std::string text;
  std::uint64_t changes = 0;
};
struct ButtonState : WidgetState {
  std::size_t bindings = 0;  // bindings are only ever added: the first ones stay as they are
  std::string caption;
  char shortcut = 0;
};
struct DropdownState : WidgetState {
  std::vector<std::string> options;
  int value = 0;
};
struct ImageState : WidgetState {
  Color color;
};

}  // namespace

Label::~Label() { Unfeed(); }

std::unique_ptr<WidgetState> Label::SaveWidget() const {
  auto state = std::make_unique<LabelState>();
  // Reading through text() has a feeding source write its text out first and unlinks it, so the
  // state holds finished text.
  state->text = text();
  state->changes = changes_;
  return state;
}

void Label::LoadWidget(const WidgetState& state) {
  const auto& label = static_cast<const LabelState&>(state);
  // Unlinked first, or the source would write over the restored text at the next read.
  Unfeed();
  if (text_ != label.text) text_.assign(label.text);
  changes_ = label.changes;
}

// Both sides drop their former partners before the new pair is made, so no third object keeps a
// pointer to either. A label dropped here does not get its text written out: TextFeed sees to that
// before it calls.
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
  TextSource* source = source_;
  // Unlinking before writing means one link writes its text once, and the next Feed attaches
  // again. changes_ stays as it is, since Feed has already counted the change.
  Unfeed();
  source->WriteText(text_);
}

void Button::Invoke() const {
  // Safe while an operation loads a scene: destruction waits until the press has ended.
  for (const auto& operation : bindings_) operation();
}

std::unique_ptr<WidgetState> Button::SaveWidget() const {
  auto state = std::make_unique<ButtonState>();
  state->bindings = bindings_.size();
  state->caption = caption_;
  state->shortcut = shortcut_;
  return state;
}

void Button::LoadWidget(const WidgetState& state) {
  const auto& button = static_cast<const ButtonState&>(state);
  // Drops what was bound after the save: with 2 saved and 5 now, the last 3 go.
  if (bindings_.size() > button.bindings) {
    bindings_.erase(bindings_.begin() + static_cast<std::ptrdiff_t>(button.bindings),
                    bindings_.end());
  }
  if (caption_ != button.caption) caption_ = button.caption;
  shortcut_ = button.shortcut;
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

std::unique_ptr<WidgetState> Dropdown::SaveWidget() const {
  auto state = std::make_unique<DropdownState>();
  state->options = options_;
  state->value = value_;
  return state;
}

void Dropdown::LoadWidget(const WidgetState& state) {
  const auto& dropdown = static_cast<const DropdownState&>(state);
  if (options_ != dropdown.options) options_ = dropdown.options;
  value_ = dropdown.value;
}

void Dropdown::SetValue(int index) {
  if (value_ == index) return;
  value_ = index;
  Touch();
}

std::unique_ptr<WidgetState> Image::SaveWidget() const {
  auto state = std::make_unique<ImageState>();
  state->color = color_;
  return state;
}

void Image::LoadWidget(const WidgetState& state) {
  color_ = static_cast<const ImageState&>(state).color;
}

void Image::SetColor(const Color& color) {
  if (color_ == color) return;
  color_ = color;
  Touch();
}

}  // namespace platform
