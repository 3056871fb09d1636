#pragma once

namespace nuvi::bake {

/// Hashes of each step's own sources. They belong in its jobs' inputs, so that a changed step bakes anew.
extern const char* const kPictureVersion;
extern const char* const kSoundVersion;
extern const char* const kVideoVersion;
extern const char* const kColouringVersion;

/// A hash of the lock file, and where its packages (the props and the font) are installed.
extern const char* const kPackagesVersion;
extern const char* const kPackagesFolder;

/// The checkout and the build folder that this program was built from and in.
extern const char* const kSourceFolder;
extern const char* const kBuildFolder;

}  // namespace nuvi::bake
