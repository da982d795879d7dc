#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

/// HTTP and HTTPS transfers that never hold up a frame. Certificates are verified.
///
/// A thread of their own reads and writes the connections, whether frames run or not: a window that has
/// gone to the background runs none, and a server gives up on a request that stops halfway. Only the
/// handlers wait for a frame.
namespace Brimo::Http {

struct Reply;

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
    /// Makes what the handler needs of the reply, on the connections' thread, so that reading a large one
    /// costs no frame. It is given the reply, failed or not, and may touch nothing else; what it returns is
    /// the reply's `value`.
    std::function<std::any(const Reply&)> read;
};

struct Reply {
    /// 0 when the transfer failed.
    int status = 0;
    /// Empty when the transfer failed.
    std::string body;
    /// Why it failed; empty when it did not.
    std::string error;
    /// What the request's `read` made of it; empty without one.
    std::any value;
};

/// May take what it needs out of the reply.
using ReplyHandler = Callback<Reply&>;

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
/// Blocks until no transfer is under way and every reply has been read; the next frame delivers them. False
/// when `seconds` on the wall clock were not enough.
bool WaitForTransfers(double seconds);
/// For frames on a virtual clock, which would otherwise outrun any server: each frame waits for new
/// transfers, giving each at most `seconds` on the wall clock. 0, as at first, never waits.
void SetLockstep(double seconds);

/// The engine calls this once a frame: it runs the handlers of the replies that are in.
void DeliverReplies();

}  // namespace Brimo::Http
