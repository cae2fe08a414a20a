// The request frame of the command channel, read from any peer of the same user: only the exact
// eight bytes of a request give a command, and every shorter beginning of one waits for more.
#include "fuzz_support.h"

#include "platform/command_channel.h"

using namespace vorteka;
using namespace vorteka::platform;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    quint32 command = 0;
    const FrameState state = parseFrame(bytes, &command);
    const bool request = size == kCommandFrameSize && bytes.startsWith("VKQV");
    VORTEKA_FUZZ_CHECK((state == FrameState::Complete) == request, QString());
    if (state == FrameState::Complete)
        VORTEKA_FUZZ_CHECK(encodeCommandFrame(command) == bytes, QString());
    // Fed in two pieces, as a socket may deliver it: the first piece never completes a request.
    for (size_t cut = 0; cut < size && cut < kCommandFrameSize; ++cut) {
        quint32 ignored = 0;
        const FrameState part = parseFrame(bytes.first(static_cast<qsizetype>(cut)), &ignored);
        VORTEKA_FUZZ_CHECK(part != FrameState::Complete, QString::number(cut));
        if (state != FrameState::Malformed)
            VORTEKA_FUZZ_CHECK(part == FrameState::Incomplete, QString::number(cut));
    }
    // The variable-length Memo request: complete only as exactly its header and payload, within the
    // limit, and then re-encoded byte for byte.
    Request parsed;
    const FrameState any = parseRequest(bytes, &parsed);
    if (any == FrameState::Complete && parsed.isMemo) {
        VORTEKA_FUZZ_CHECK(parsed.payload.size() <= kMemoPayloadLimit, QString());
        VORTEKA_FUZZ_CHECK(encodeMemoFrame(parsed.payload) == bytes, QString());
    }
    if (!bytes.startsWith("VKQM"))
        VORTEKA_FUZZ_CHECK(any == state, QString());
    return 0;
}
