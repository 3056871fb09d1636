/*
 * Applies the frame's typed events to the text while the field is being edited, and copies the
 * result into the label and the placeholder. Typed changes all go through Edit, and every start or
 * end of the editing through SetEditing, which also switches the display's text input. Show runs
 * late in the frame, so a text assigned by code appears too, though without `changed`.
 */
#include "platform/ui/input_field.h"

#include "platform/input/pointer.h"
#include "platform/render/display.h"
#include "platform/text/utf8.h"
#include "platform/ui/text.h"

namespace nuvi {
namespace {

constexpr double kBlinkSeconds = 0.5;
constexpr char32_t kDelete = 0x7F;

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
    NUVI_FIELDS(schema, text, label, placeholder, limit, changed, ended);
}

void InputField::OnFrame() {
    for (const Input::Event& event : Keys::Typed()) {
        // Asked before each event, since an Enter earlier in the same frame ends the editing and
        // what follows it must be dropped.
        if (!editing_) return;
        if (event.kind == Input::Event::Kind::Text) Edit(0, event.text);
        if (event.kind == Input::Event::Kind::Backspace) Edit(1, "");
        if (event.kind == Input::Event::Kind::Enter) SetEditing(false);
    }
    if (editing_ && Pointer::Down() && Use<Input>().Pick(Pointer::Position()) != Ref<Object>(Owner()))
        SetEditing(false);
}

void InputField::Edit(size_t erased, std::string_view typed) {
    const std::u32string before = DecodeUtf8(text);
    // Erases whole characters, not bytes; an empty text stays empty.
    std::u32string after = before.substr(0, before.size() - std::min(erased, before.size()));
    for (char32_t character : DecodeUtf8(typed)) {
        if (character >= U' ' && character != kDelete && std::ssize(after) < limit) after += character;
    }
    if (after == before) return;
    text = EncodeUtf8(after);
    changed(text);
}

void InputField::SetEditing(bool editing) {
    // A repeated call stops here, so `ended` comes once for each editing.
    if (std::exchange(editing_, editing) == editing) return;
    if (Display* display = Run::Current().Setup().display) display->SetTextInput(editing);
    if (!editing) ended(text);
}

void InputField::Show() const {
    if (placeholder) placeholder->SetActive(text.empty() && !editing_);
    if (!label) return;
    label->text = text;
    label->caret = editing_ && std::fmod(Time::RealElapsed(), 2 * kBlinkSeconds) < kBlinkSeconds;
}

}  // namespace nuvi
