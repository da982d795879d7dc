#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/targets/Sandbox.h"

namespace Brimo {

/// One way in for data from outside. An input may be refused, with errors logged. It has found a fault when
/// it trips a sanitizer, hangs, lets an exception out of the game's code, or breaks a promise.
struct FuzzTarget {
    /// By name.
    using Inputs = std::map<std::string, std::string>;

    const char* name;
    void (*feed)(Sandbox&, std::string_view input);
    bool isText = true;
    /// Seeds that would go stale as files.
    Inputs (*makeSeeds)(Sandbox&) = nullptr;

    static std::span<const FuzzTarget> All();
    /// Null for an unknown name.
    static const FuzzTarget* Find(std::string_view name);

    /// Those that it makes, and the files in corpus/<name>/; one that ends in ".hex" is decoded.
    Inputs Seeds(Sandbox& sandbox) const;
    /// Throws for a fault that does not end the process.
    void Run(Sandbox& sandbox, std::string_view input) const;
};

namespace Fuzz {

/// Throws when the promise is not kept.
void Expect(bool isKept, std::string_view promise);
/// A secured text with its digest made anew, so that a changed text is read on instead of refused.
std::string Resealed(std::string_view secured);

/// The text of a recorded run, which is then played as a ghost.
void FeedGameRecord(Sandbox& sandbox, std::string_view input);
/// The body of the reply to each of the client's operations.
void FeedServerReply(Sandbox& sandbox, std::string_view input);
/// Requests to a new server, one a line: a path, a blank and a body.
void FeedServerRequests(Sandbox& sandbox, std::string_view input);
/// An inventory's JSON, stored with a valid digest, and then played with.
void FeedInventory(Sandbox& sandbox, std::string_view input);
/// A stored race, as it stands and as the text inside the encryption.
void FeedRaceFile(Sandbox& sandbox, std::string_view input);
/// The preferences file, read and written back.
void FeedPreferences(Sandbox& sandbox, std::string_view input);
/// The preferences file, on which the economy and the services start.
void FeedStartUp(Sandbox& sandbox, std::string_view input);
/// A bundle as it stands, and as the body of one with a valid checksum.
void FeedBundle(Sandbox& sandbox, std::string_view input);
FuzzTarget::Inputs MakeBundles(Sandbox& sandbox);
/// A level file, which is baked and then loaded.
void FeedLevelFile(Sandbox& sandbox, std::string_view input);
/// A label's markup.
void FeedRichText(Sandbox& sandbox, std::string_view input);

}  // namespace Fuzz
}  // namespace Brimo
