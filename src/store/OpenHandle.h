#pragma once

#include <QString>

struct sqlite3;

namespace store {

enum class Access {
    readWrite,
    readOnly,  // shares the file with its writers
    immutable, // a file nobody can change: read without locks or side files
};

// Opens `path` with the password and reads the schema at once, since a wrong key only
// shows at the first read. Returns the SQLite result code; on failure nothing stays open
// and `message` holds the engine's text.
int openKeyed(const QString& path, const QString& password, Access access, sqlite3** db, QString* message);

// Whether the file and its folder can be written (the log files live beside the base).
bool writablePlace(const QString& path);

} // namespace store
