#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"

namespace platform {

class Label;
template <class Numbers, void (*Write)(const Numbers&, std::string&)>
class TextFeed;

// What a label reads its text from while it is fed (see TextFeed, the only kind there is). A
// source and its label know each other: whichever goes first lets go of the other.
class TextSource {
 public:
  TextSource& operator=(const TextSource&) = delete;

 private:
  template <class Numbers, void (*Write)(const Numbers&, std::string&)>
  friend class TextFeed;
  friend class Label;
  TextSource() = default;
  // A copy feeds no label: only the feed a label links to writes its text.
  TextSource(const TextSource&) {}
  ~TextSource() = default;
  virtual void WriteText(std::string& text) const = 0;
  Label* label_ = nullptr;  // the label reading its text from here, if any
};

// A line of text. The widget id is the object's name.
class Label : public GameObject {
 public:
  using GameObject::GameObject;
  static constexpr WidgetKind kKind = WidgetKind::Label;
  ~Label() override;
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
  // Goes up whenever the text may have changed: a reader that copies it need only copy again
  // when this has moved.
  std::uint64_t textChanges() const { return changes_; }
  // Makes room for texts of up to `size` characters at once, for a label whose text grows
  // during play: setting it later then never waits on the heap in the middle of a frame.
  void Reserve(std::size_t size) { text_.reserve(size); }

 private:
  template <class Numbers, void (*Write)(const Numbers&, std::string&)>
  friend class TextFeed;
  // The text becomes what `source` writes when the label is next read.
  void Link(TextSource& source);
  // The text may have changed.
  void Count() {
    ++changes_;
    Touch();
  }
  void Replace(std::string_view text);
  void Unfeed() const;
  void WriteFromSource() const;
  std::unique_ptr<WidgetState> SaveWidget() const override;
  void LoadWidget(const WidgetState& state) override;
  // Written on demand from the source, hence mutable: reading a label changes nothing shown.
  mutable std::string text_;
  mutable TextSource* source_ = nullptr;
  std::uint64_t changes_ = 0;
};

// Numbers a label shows, kept here and written out as its text only when the label is read,
// so that what nobody reads (the balls of a simulated match) is never turned into text. The
// feed stands for the label's text until then; when it goes first, it writes the text out
// into the label, which then keeps it.
template <class Numbers, void (*Write)(const Numbers&, std::string&)>
class TextFeed final : TextSource {
 public:
  TextFeed() = default;
  // The same numbers, feeding no label until told to.
  TextFeed(const TextFeed&) = default;
  TextFeed& operator=(const TextFeed&) = delete;
  ~TextFeed() {
    if (label_ == nullptr) return;
    if (label_->destroyed()) {
      label_->Unfeed();
    } else {
      label_->WriteFromSource();
    }
  }
  // `label` shows `numbers`: counted as a change of its text, which is written when read.
  // Said on every ball a simulated match bowls, so feeding the label it feeds already costs
  // a copy and a count and no more.
  void Feed(Label& label, const Numbers& numbers) {
    if (label_ != &label) Attach(label);
    numbers_ = numbers;
    label.Count();
  }
  // `label` shows `numbers` unless it shows them already (a feed that shows this way always
  // shows on the same label). The first time, it is told them as text: the scene may have
  // written the same already, and then nothing changes.
  void Show(Label& label, const Numbers& numbers) {
    if (shownOnce_ && numbers == numbers_) return;
    if (shownOnce_) {
      Feed(label, numbers);
      return;
    }
    shownOnce_ = true;
    if (label_ != nullptr) label_->WriteFromSource();
    numbers_ = numbers;
    std::string text;
    Write(numbers_, text);
    label.SetText(text);
  }
  const Numbers& numbers() const { return numbers_; }

 private:
  void Attach(Label& label) {
    // Another label still reading these numbers gets its text first.
    if (label_ != nullptr) label_->WriteFromSource();
    label.Link(*this);
  }
  void WriteText(std::string& text) const override { Write(numbers_, text); }
  Numbers numbers_{};
  bool shownOnce_ = false;
};

// A pressable button; its bound operations run in binding order.
class Button : public GameObject {
 public:
  using GameObject::GameObject;
  static constexpr WidgetKind kKind = WidgetKind::Button;
  WidgetKind widgetKind() const override { return kKind; }
  void Bind(std::function<void()> operation) { bindings_.push_back(std::move(operation)); }
  // Makes room for `count` bindings at once, for a button that is bound several times.
  void ReserveBindings(std::size_t count) { bindings_.reserve(count); }
  // Calls every bound operation; use Platform::Press to press it as a player does.
  void Invoke() const;
  // The caption front ends draw, and the key that presses it.
  const std::string& caption() const { return caption_; }
  char shortcut() const { return shortcut_; }
  void SetCaption(std::string caption, char shortcut);

 private:
  std::unique_ptr<WidgetState> SaveWidget() const override;
  void LoadWidget(const WidgetState& state) override;
  RecycledVector<std::function<void()>> bindings_;
  std::string caption_;
  char shortcut_ = 0;
};

// A list of options with one selected, counted from 0.
class Dropdown : public GameObject {
 public:
  using GameObject::GameObject;
  static constexpr WidgetKind kKind = WidgetKind::Dropdown;
  WidgetKind widgetKind() const override { return kKind; }
  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  void SetValue(int index);

 private:
  std::unique_ptr<WidgetState> SaveWidget() const override;
  void LoadWidget(const WidgetState& state) override;
  std::vector<std::string> options_;
  int value_ = 0;
};

// A coloured rectangle behind other widgets.
class Image : public GameObject {
 public:
  using GameObject::GameObject;
  static constexpr WidgetKind kKind = WidgetKind::Image;
  WidgetKind widgetKind() const override { return kKind; }
  const Color& color() const { return color_; }
  void SetColor(const Color& color);

 private:
  std::unique_ptr<WidgetState> SaveWidget() const override;
  void LoadWidget(const WidgetState& state) override;
  Color color_;
};

}  // namespace platform
