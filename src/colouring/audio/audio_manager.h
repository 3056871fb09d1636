#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "services/instance.h"

namespace nuvi {

/// The colouring book's own two switches.
class GameDataUtil {
public:
    static bool musicEnable();
    static bool soundEnable();
    static void SetMusicEnable(bool on);
    static void SetSoundEnable(bool on);
};

/// The colouring book's background music, tracks and effects. Tracks and effects are children of its object.
class AudioManager : public Lasting<AudioManager> {
public:
    static void Describe(Schema<AudioManager>& schema) { NUVI_FIELDS(schema, searchPath); }

    /// Stands before every resource path.
    std::string searchPath;

    static float volume() { return Audio::ListenerVolume(); }
    float& bgMusicVolume() { return m_musicAS->volume; }

    void PlayBgMusic(const std::string& resourcePath, bool isContinue) { PlayBgMusic(Find(resourcePath), isContinue); }
    void PlayBgMusic(Asset<AudioClip> clip, bool isContinue);
    void StopBgMusic() { m_musicAS->Stop(); }

    /// Both give the track's id; an empty one for a clip that does not exist. A path that plays is not started twice.
    std::string PlayMusic(const std::string& resourcePath, float volume, bool isLoop);
    std::string PlayMusic(Asset<AudioClip> clip, float volume, bool isLoop);
    void StopMusicByGUID(const std::string& guid);
    void StopMusicByPath(const std::string& path) { StopMusicByGUID(GuidOf(path)); }
    Ref<AudioSource> GetMusicByGUID(const std::string& guid) const;
    Ref<AudioSource> GetMusicByPath(const std::string& path) const { return GetMusicByGUID(GuidOf(path)); }

    void PlaySoundEffect(Asset<AudioClip> clip, float volume = 1, float delay = 0);
    void PlaySoundEffect(const std::string& resourcePath, float volume = 1, float delay = 0) {
        PlaySoundEffect(Find(resourcePath), volume, delay);
    }
    void StopSoundEffect(const std::string& resourcePath);
    void StopAll(bool stopBgMusic);
    Sequence LoadFromStreaminAssets(std::string path, std::function<void(Asset<AudioClip>)> onLoaded);

    void OnCreate() override;
    void OnFixedStep() override;

private:
    struct Track {
        Ref<AudioSource> source;
        std::string path;
    };

    Asset<AudioClip> Find(const std::string& resourcePath) const;
    std::string GuidOf(const std::string& path) const;
    Ref<AudioSource> AddSource(std::string name, Asset<AudioClip> clip, float volume);

    Ref<AudioSource> m_musicAS;
    std::map<std::string, Track> m_musicAudio;
    int tracksStarted_ = 0;
};

/// An effect of the book's screens, if its sound is switched on.
void PlayBookSound(const std::string& resourcePath, float delay = 0);

/// The tune that goes on from one scene of the book to the next.
class DontDestroyBGSound : public Component {
public:
    static inline Ref<DontDestroyBGSound> instance;
    static void Describe(Schema<DontDestroyBGSound>& schema) { NUVI_FIELDS(schema, BgSource); }

    Ref<AudioSource> BgSource;

    /// Fades it in, or removes it.
    void SetBgSource(bool on);
    void OnCreate() override;
    void OnEnable() override { SetBgSource(true); }
};

}  // namespace nuvi
