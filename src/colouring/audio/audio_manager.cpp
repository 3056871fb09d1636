/*
 * Plays the colouring book's sounds through three routes: one background source on the manager's
 * own object, tracks that are remembered under an id, and effects that are started and forgotten.
 * Tracks and effects each get a child object, which is destroyed when the sound is over. The
 * manager itself does not look at the music and sound switches; callers such as PlayBookSound do.
 * A clip that can't be loaded becomes null, which the play methods take as nothing to do.
 */
#include "colouring/audio/audio_manager.h"

#include "platform/core/log.h"
#include "platform/storage/file_request.h"
#include "platform/storage/stores.h"
#include "platform/tween/tween.h"

namespace nuvi {
namespace {

constexpr auto kMusicKey = "SETTING_MUSIC";
constexpr auto kSoundKey = "SETTING_SOUND";

}  // namespace

// Both switches count as on until a value is stored.
bool GameDataUtil::musicEnable() { return Prefs().GetInt(kMusicKey, 1) > 0; }
bool GameDataUtil::soundEnable() { return Prefs().GetInt(kSoundKey, 1) > 0; }
void GameDataUtil::SetMusicEnable(bool on) { Prefs().SetInt(kMusicKey, on); }
void GameDataUtil::SetSoundEnable(bool on) { Prefs().SetInt(kSoundKey, on); }

void AudioManager::OnCreate() {
    // Without the claim nothing below runs, and m_musicAS stays unset.
    if (!Claim("[AudioManager]")) return;
    m_musicAS = Get<AudioSource>();
    // A source that is already on the object keeps its own loop and mixer settings.
    if (m_musicAS) return;
    m_musicAS = Owner().Add<AudioSource>();
    m_musicAS->loop = true;
    m_musicAS->mixer = Mixer::Music;
}

Asset<AudioClip> AudioManager::Find(const std::string& resourcePath) const {
    // A missing sound costs a warning and gives null, so it does not stop the scene that asked for
    // it.
    try {
        return LoadAsset<AudioClip>(searchPath + resourcePath);
    } catch (const std::runtime_error& error) {
        log::Warn("Sound not found: {}", error.what());
        return nullptr;
    }
}

Ref<AudioSource> AudioManager::AddSource(std::string name, Asset<AudioClip> clip, float volume) {
    const Ref<AudioSource> source = Object::Create(std::move(name), Owner())->Add<AudioSource>();
    source->clip = std::move(clip);
    source->volume = volume;
    return source;
}

void AudioManager::PlayBgMusic(Asset<AudioClip> clip, bool isContinue) {
    // With isContinue, a tune that is already playing goes on from where it is. Without it, the
    // same clip starts over.
    if (!clip || (isContinue && m_musicAS->clip == clip && m_musicAS->IsPlaying())) return;
    m_musicAS->clip = std::move(clip);
    m_musicAS->Play();
}

std::string AudioManager::PlayMusic(Asset<AudioClip> clip, float volume, bool isLoop) {
    if (!clip) return {};
    // Ids run "1", "2" and so on and are not reused, so an old id can't stop a newer track. An
    // empty string is left free to mean that nothing was started.
    const std::string guid = std::to_string(++tracksStarted_);
    const Ref<AudioSource> source = AddSource("Music_" + guid, std::move(clip), volume);
    source->loop = isLoop;
    source->mixer = Mixer::Music;
    source->Play();
    m_musicAudio[guid] = {source};
    return guid;
}

std::string AudioManager::PlayMusic(const std::string& resourcePath, float volume, bool isLoop) {
    if (const Ref<AudioSource> known = GetMusicByPath(resourcePath)) {
        // A known track that has stopped is started again with the new loop setting, but keeps its
        // old volume.
        if (!known->IsPlaying()) {
            known->loop = isLoop;
            known->Play();
        }
        return GuidOf(resourcePath);
    }
    const std::string guid = PlayMusic(Find(resourcePath), volume, isLoop);
    // Only tracks started by path get one. The check matters, as indexing with an empty id would
    // add an empty row.
    if (!guid.empty()) m_musicAudio[guid].path = resourcePath;
    return guid;
}

std::string AudioManager::GuidOf(const std::string& path) const {
    const auto track = std::ranges::find(m_musicAudio, path, [](const auto& row) { return row.second.path; });
    // Tracks started from a clip have an empty path, so an empty search would match one of them if
    // it were not ruled out here.
    return path.empty() || track == m_musicAudio.end() ? std::string() : track->first;
}

Ref<AudioSource> AudioManager::GetMusicByGUID(const std::string& guid) const {
    return m_musicAudio.contains(guid) ? m_musicAudio.at(guid).source : nullptr;
}

void AudioManager::StopMusicByGUID(const std::string& guid) {
    if (const Ref<AudioSource> source = GetMusicByGUID(guid)) {
        source->Stop();
        source->Owner().Destroy();
    }
    // Done even when the source is already gone, so that its row does not stay behind.
    m_musicAudio.erase(guid);
}

void AudioManager::OnFixedStep() {
    // Walks a copy, because StopMusicByGUID erases from the map and would invalidate the iterator
    // in use.
    for (const auto& [guid, track] : std::map(m_musicAudio)) {
        // Looping tracks stay until they are stopped by name. Others go once they fall silent.
        if (!track.source || !(track.source->loop || track.source->IsPlaying())) StopMusicByGUID(guid);
    }
}

void AudioManager::PlaySoundEffect(Asset<AudioClip> clip, float volume, float delay) {
    if (!clip || Audio::ListenerVolume() < 0.01f) return;
    const Ref<AudioSource> source = AddSource(clip->Name(), clip, volume);
    delay = std::max(delay, 0.0f);
    source->PlayDelayed(delay);
    // The wait has to be counted in: a 2 s clip with a delay of 0.5 s keeps its object for 2.5 s.
    source->Owner().DestroyAfter(delay + clip->Length());
}

void AudioManager::StopSoundEffect(const std::string& resourcePath) {
    for (const Ref<Object>& child : Owner().Children()) {
        // Any part of the name may match, looping sources are passed over, and only the first
        // match is removed.
        if (!child->Get<AudioSource>()->loop && child->name.find(resourcePath) != std::string::npos) {
            return child->Destroy();
        }
    }
}

void AudioManager::StopAll(bool stopBgMusic) {
    m_musicAudio.clear();
    // This takes tracks and effects alike. The background source is on the manager's own object
    // and so survives it.
    Owner().DestroyChildren();
    if (stopBgMusic) StopBgMusic();
}

// The path is taken by value, because the coroutine goes on after the caller's string may be gone.
Sequence AudioManager::LoadFromStreaminAssets(std::string path, std::function<void(Asset<AudioClip>)> onLoaded) {
    path = searchPath + path;
    const std::optional<std::string> bytes = co_await RequestFile(Folder::Packaged, path);
    const Asset<AudioClip> clip = bytes ? AudioClip::FromBytes(path, *bytes) : nullptr;
    if (!clip) log::Warn("Sound not found: {}", path);
    if (clip && onLoaded) onLoaded(clip);
}

void PlayBookSound(const std::string& resourcePath, float delay) {
    if (GameDataUtil::soundEnable()) AudioManager::Instance().PlaySoundEffect(resourcePath, 1, delay);
}

void DontDestroyBGSound::OnCreate() {
    if (ClaimInstance(instance, *this)) Owner().KeepAcrossScenes();
}

void DontDestroyBGSound::SetBgSource(bool on) {
    if (!on) return Owner().Destroy();
    if (AudioManager::IsInited()) AudioManager::Instance().StopBgMusic();  // The home page's.
    // Set before the switch is asked, so with music off the tune stays silent instead of being
    // removed.
    BgSource->volume = 0;
    if (!GameDataUtil::musicEnable()) return;
    tween::Value(Owner(), 0, 0.5f, 0.5f, [this](float volume) { BgSource->volume = volume; });
}

}  // namespace nuvi
