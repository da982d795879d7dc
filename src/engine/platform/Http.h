#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

/// HTTP and HTTPS transfers that never hold up a frame. Certificates are verified.
namespace Brimo::Http {

struct Request {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::string contentType;
    /// Seconds on the wall clock for the whole transfer; 0 waits for ever.
    double timeout = 0.0;
    /// Seconds on the wall clock to reach the server; 0 leaves it to libcurl, which waits five minutes.
    double connectTimeout = 0.0;
    /// Bytes; a longer reply is cut off and counts as a failure. 0 takes any.
    std::size_t maxReplyBytes = 0;
};

struct Reply {
    /// 0 when the transfer failed.
    int status = 0;
    /// Empty when the transfer failed.
    std::string body;
    /// Why it failed; empty when it did not.
    std::string error;
};

using ReplyHandler = Callback<const Reply&>;

/// Names a transfer for `Abandon`. Never 0.
using TransferId = std::uint64_t;

/// The handler runs in a frame, after the updates and at any time scale, never inside this call. When its
/// owner is gone the request is still sent, and only the reply is dropped.
TransferId Send(Request request, ReplyHandler onReply);
/// Its handler never runs, and its connection is closed as soon as the server has been sent the whole
/// request, so that what was asked of it still happens. Harmless for a transfer that is over.
void Abandon(TransferId transfer);

/// Transfers whose reply has not been delivered yet.
int PendingCount();
/// Blocks until no transfer is under way; the next frame delivers the replies. False when `seconds` on the
/// wall clock were not enough.
bool WaitForTransfers(double seconds);
/// For frames on a virtual clock, which would otherwise outrun any server: each frame waits for new
/// transfers, giving each at most `seconds` on the wall clock. 0, as at first, never waits.
void SetLockstep(double seconds);

/// The engine calls this once a frame.
void DeliverReplies();

}  // namespace Brimo::Http
