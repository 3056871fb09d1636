#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace nuvi {

class Text;

/// One line to type into. A tap begins the editing; Enter, a press elsewhere or hiding it ends it.
class InputField : public Component {
public:
    static void Describe(Schema<InputField>& schema);

    std::string text;
    /// Shows the text.
    Ref<Text> label;
    /// Shown while there is no text and no editing.
    Ref<Object> placeholder;
    /// The most characters that can be typed.
    int limit = 24;
    /// After each typed change, and at the end of the editing.
    Event<std::string> changed, ended;

    void OnStart() override { Show(); }
    void OnFrame() override;
    void OnLateFrame() override { Show(); }
    void OnDisable() override { SetEditing(false); }
    void OnQuit() override { SetEditing(false); }
    void OnPointerClick() override { SetEditing(true); }

private:
    void SetEditing(bool editing);
    void Edit(size_t erased, std::string_view typed);
    void Show() const;

    bool editing_ = false;
};

}  // namespace nuvi
