/*
 * Wraps SQLite's default file system in one that asks the hook before each create, write,
 * truncate, sync and delete, and forwards everything else unchanged. A nonzero answer goes back to
 * SQLite as the step's result and the real step is not run. Statements reach the hook another way,
 * through a trace callback put on each connection as it opens. The hook and the real file system
 * are held once for the whole process and shared by all connections.
 */
#include "support/FaultyDisk.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testsupport {

namespace {

FaultyDisk::Hook hook;
bool active = false;
// Stays set: connections opened through us may outlive the object.
sqlite3_vfs* realDisk = nullptr;

// Without a hook the answer is SQLITE_OK, which is 0, so the callers' `if (int code = ...)` falls
// through to the real step.
int ask(FaultyDisk::Step step, const char* text) { return hook ? hook(step, text ? text : "") : SQLITE_OK; }

// An open file: ours, with the real one's right behind it in the same block.
struct File {
  // Must stay the first member: SQLite hands back a pointer to it, and the casts below turn that
  // into a File.
  sqlite3_file base;
  // Not a copy: SQLite keeps the name given to xOpen valid until the file is closed.
  const char* path;
  // The first byte after this struct, in the extra room that szOsFile reserves.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }
const char* pathOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->path; }

// Closes the real file only; the block holding both belongs to SQLite.
int closeFile(sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); }
int readFile(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
  return real(file)->pMethods->xRead(real(file), into, amount, offset);
}
int writeFile(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
  // The hook runs first, so a process stopped there leaves the file as it was before the write.
  if (int code = ask(FaultyDisk::Step::Write, pathOf(file))) return code;
  return real(file)->pMethods->xWrite(real(file), from, amount, offset);
}
int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
  if (int code = ask(FaultyDisk::Step::Truncate, pathOf(file))) return code;
  return real(file)->pMethods->xTruncate(real(file), size);
}
int syncFile(sqlite3_file* file, int flags) {
  if (int code = ask(FaultyDisk::Step::Sync, pathOf(file))) return code;
  return real(file)->pMethods->xSync(real(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
  return real(file)->pMethods->xFileSize(real(file), size);
}
int lockFile(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
int unlockFile(sqlite3_file* file, int level) { return real(file)->pMethods->xUnlock(real(file), level); }
int checkReservedLock(sqlite3_file* file, int* out) {
  return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int fileControl(sqlite3_file* file, int op, void* argument) {
  return real(file)->pMethods->xFileControl(real(file), op, argument);
}
int sectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
int deviceCharacteristics(sqlite3_file* file) {
  return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// Version 1: no shared memory (so no WAL) and no memory mapping, neither of which the store uses.
const sqlite3_io_methods fileMethods = {1,
                                        closeFile,
                                        readFile,
                                        writeFile,
                                        truncateFile,
                                        syncFile,
                                        fileSize,
                                        lockFile,
                                        unlockFile,
                                        checkReservedLock,
                                        fileControl,
                                        sectorSize,
                                        deviceCharacteristics,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};

int openFile(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* outFlags) {
  auto* ours = reinterpret_cast<File*>(file);
  // SQLite calls xClose after a failed open if pMethods is set. Null here means that a create
  // refused below leaves nothing to close.
  ours->base.pMethods = nullptr;
  ours->path = path ? path : "";
  // The flag states a right, not an event, so this asks even when the file already exists.
  if (flags & SQLITE_OPEN_CREATE) {
    if (int code = ask(FaultyDisk::Step::Create, ours->path)) return code;
  }
  const int code = realDisk->xOpen(realDisk, path, ours->real(), flags, outFlags);
  // Goes by the real file's methods, not by the code: an open may fail and still need its xClose,
  // which then has to pass through ours.
  if (ours->real()->pMethods) ours->base.pMethods = &fileMethods;
  return code;
}

int deleteFile(sqlite3_vfs*, const char* path, int syncFolder) {
  if (int code = ask(FaultyDisk::Step::Delete, path)) return code;
  return realDisk->xDelete(realDisk, path, syncFolder);
}

// Version 2 ends with xCurrentTimeInt64, so the system call entries stay null. The constructor
// fills in the two zero sizes. Each forwarder passes realDisk instead of its own argument, because
// the real functions expect their own structure.
sqlite3_vfs faultyDisk = {
    2,
    0,
    0,
    nullptr,
    "faulty",
    nullptr,
    openFile,
    deleteFile,
    [](sqlite3_vfs*, const char* path, int flags, int* out) {
      return realDisk->xAccess(realDisk, path, flags, out);
    },
    [](sqlite3_vfs*, const char* path, int size, char* out) {
      return realDisk->xFullPathname(realDisk, path, size, out);
    },
    [](sqlite3_vfs*, const char* path) { return realDisk->xDlOpen(realDisk, path); },
    [](sqlite3_vfs*, int size, char* out) { realDisk->xDlError(realDisk, size, out); },
    [](sqlite3_vfs*, void* library, const char* symbol) {
      return realDisk->xDlSym(realDisk, library, symbol);
    },
    [](sqlite3_vfs*, void* library) { realDisk->xDlClose(realDisk, library); },
    [](sqlite3_vfs*, int size, char* out) { return realDisk->xRandomness(realDisk, size, out); },
    [](sqlite3_vfs*, int microseconds) { return realDisk->xSleep(realDisk, microseconds); },
    [](sqlite3_vfs*, double* now) { return realDisk->xCurrentTime(realDisk, now); },
    [](sqlite3_vfs*, int size, char* out) { return realDisk->xGetLastError(realDisk, size, out); },
    [](sqlite3_vfs*, sqlite3_int64* now) { return realDisk->xCurrentTimeInt64(realDisk, now); },
    nullptr,
    nullptr,
    nullptr,
};

int traceStatement(unsigned type, void*, void* statement, void*) {
  // Only two events are subscribed to, so whatever is not a start is a finish.
  ask(type == SQLITE_TRACE_STMT ? FaultyDisk::Step::Statement : FaultyDisk::Step::StatementDone,
      sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
  return 0;
}

// Runs on every connection as it opens.
int watchConnection(sqlite3* connection, const char**, const sqlite3_api_routines*) {
  return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, traceStatement, nullptr);
}

}  // namespace

FaultyDisk::FaultyDisk(Hook stepHook) {
  // Thrown before anything changes. The destructor does not run for an object whose constructor
  // threw, so the first one's hook stays in place.
  if (active) throw std::logic_error("one FaultyDisk at a time");
  active = true;
  sqlite3_initialize();
  // Looked up before ours becomes the default; otherwise it would find itself and forward to
  // itself endlessly.
  if (!realDisk) realDisk = sqlite3_vfs_find(nullptr);
  // SQLite allocates this many bytes per open file. On a 64-bit build File takes 16, so a real
  // size of 120 would give 136.
  faultyDisk.szOsFile = static_cast<int>(sizeof(File)) + realDisk->szOsFile;
  faultyDisk.mxPathname = realDisk->mxPathname;
  hook = std::move(stepHook);
  sqlite3_vfs_register(&faultyDisk, 1);
  // Affects connections opened from now on; those already open are not traced.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
}

FaultyDisk::~FaultyDisk() {
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
  // Makes the real file system the default again before ours leaves the list.
  sqlite3_vfs_register(realDisk, 1);
  // Only takes it off the list. The structure and its functions are static, so files still open
  // through it keep working.
  sqlite3_vfs_unregister(&faultyDisk);
  hook = nullptr;
  active = false;
}

}  // namespace testsupport
