#pragma once

#include "FileFingerprint.h"
#include "macrofile/MacroFileReader.h"

#include <QString>

#include <functional>
#include <optional>

namespace OstrelMacroTextMessageUtility {

struct OpenOutcome
{
    bool opened = false; // false: the file could not be opened and the document is unchanged
    QString error; // empty on success; otherwise one sentence for the user naming the file
    ReadSummary summary; // what the reader applied up to the end (or up to a read error)
    std::uint64_t fileSize = 0; // the file's size when the reading ended
    // With TakeFingerprint::Yes: the fingerprint of the file as it was read, its size and time
    // when it was opened and the hash of every byte read; none after a read error.
    std::optional<FileFingerprint> fingerprint;
};

// A window that may later save over the file keeps what it read, to tell another program's change.
enum class TakeFingerprint { No, Yes };

// Called after each chunk of the file has gone to the reader, with the bytes read so far: a seam
// for tests that change the file between two reads.
using AfterChunk = std::function<void(qint64 bytesRead)>;

// Open from disk: opens the file first (a missing file, a folder, anything else that is not a
// regular file or no permission leaves the document unchanged), then clears both tables and feeds
// the file to the reader in chunks. A read error part-way, or a file that became shorter while it
// was read, keeps the records applied before it and is reported in error. With
// TakeFingerprint::Yes the file is read to its end even where the reader stopped, for the
// fingerprint: one reading serves both.
OpenOutcome openMacroFileAt(const QString &path, Document &document,
                            const AfterChunk &afterChunk = {},
                            TakeFingerprint takeFingerprint = TakeFingerprint::No);

} // namespace OstrelMacroTextMessageUtility
