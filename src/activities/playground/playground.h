#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

class AudioSource;

/// The yard behind the house. Its rooms are scenes that are loaded over it.
class PlayGroundManager : public Component {
public:
    static inline Ref<PlayGroundManager> instance;
    static void Describe(Schema<PlayGroundManager>& schema);

    /// Hidden while a room is open.
    std::vector<Ref<Object>> ListED;
    Ref<AudioSource> AudioSrc;

    void GoTo(const std::string& What);
    /// Also starts the music anew.
    void EDElements(bool shown);
    void Close();

    void OnCreate() override;
    void OnFrame() override;

private:
    bool Called = false;
};

/// What the rooms of the playground share: they hide it while they are open, and close once, by button or back key.
class PlayGroundRoom : public Component {
public:
    void Close();

    void OnEnable() override;
    void OnFrame() override;

private:
    Sequence WaitSecClose();

    bool closing_ = false;
};

/// Plays its animator's state "Play" whenever it is touched.
class Toy : public Component {
public:
    void OnPointerDown() override;
};

}  // namespace nuvi
