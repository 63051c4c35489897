#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"

namespace platform {

// Writes a label's text from numbers it keeps. A label given a source costs nothing more until
// someone reads it, so the balls of a simulated match, which nobody draws, are never turned
// into text.
class TextSource {
 public:
  virtual void WriteText(std::string& text) const = 0;

 protected:
  ~TextSource() = default;
};

// A line of text. The widget id is the object's name.
class Label : public GameObject {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Label;
  WidgetKind widgetKind() const override { return kKind; }
  const std::string& text() const {
    if (source_ != nullptr) WriteFromSource();
    return text_;
  }
  // Sets the text; the same text again changes nothing, so it is cheap to say every frame.
  void SetText(std::string_view text) {
    if (source_ == nullptr && text.size() == text_.size() &&
        std::char_traits<char>::compare(text.data(), text_.data(), text.size()) == 0)
      return;
    Replace(text);
  }
  // The text becomes what `source` writes when the label is next read. The source must keep
  // its numbers as they are until then, or until it is given to the label again.
  void SetTextFrom(const TextSource& source) {
    source_ = &source;
    ++changes_;
    Touch();
  }
  // Goes up whenever the text may have changed: a reader that copies it need only copy again
  // when this has moved.
  std::uint64_t textChanges() const { return changes_; }
  // Makes room for texts of up to `size` characters at once, for a label whose text grows
  // during play: setting it later then never waits on the heap in the middle of a frame.
  void Reserve(std::size_t size) { text_.reserve(size); }

 private:
  void Replace(std::string_view text);
  void WriteFromSource() const;
  // Written on demand from the source, hence mutable: reading a label changes nothing shown.
  mutable std::string text_;
  mutable const TextSource* source_ = nullptr;
  std::uint64_t changes_ = 0;
};

// A pressable button; its bound operations run in binding order.
class Button : public GameObject {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Button;
  WidgetKind widgetKind() const override { return kKind; }
  void Bind(std::function<void()> operation) {
    if (bindings_.empty()) bindings_.reserve(kUsualBindings);
    bindings_.push_back(std::move(operation));
  }
  // Calls every bound operation; use Platform::Press to press it as a player does.
  void Invoke() const;
  // The caption front ends draw, and the key that presses it.
  const std::string& caption() const { return caption_; }
  char shortcut() const { return shortcut_; }
  void SetCaption(std::string caption, char shortcut);

 private:
  static constexpr std::size_t kUsualBindings = 3;  // one for each innings controller
  RecycledVector<std::function<void()>> bindings_;
  std::string caption_;
  char shortcut_ = 0;
};

// A list of options with one selected, counted from 0.
class Dropdown : public GameObject {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Dropdown;
  WidgetKind widgetKind() const override { return kKind; }
  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  void SetValue(int index);

 private:
  std::vector<std::string> options_;
  int value_ = 0;
};

// A coloured rectangle behind other widgets.
class Image : public GameObject {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Image;
  WidgetKind widgetKind() const override { return kKind; }
  const Color& color() const { return color_; }
  void SetColor(const Color& color);

 private:
  Color color_;
};

}  // namespace platform
