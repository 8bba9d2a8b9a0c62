// Preloaded into a reference run of paddock-sim: after each rename onto, or removal of,
// Save/Farm.txt, Save/Horse.txt or Save/History.txt it copies what the file now holds into
// $PADDOCK_SAVE_LOG, numbered in order, so that the crash test knows every state the save files
// pass through.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int sequence;

// Only the files of the Save folder itself: the copies in its Backup folder share their names.
static const char* SaveFileName(const char* path) {
  const char* slash = strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  if (!slash || slash - path < 4 || strncmp(slash - 4, "Save", 4) != 0) return NULL;
  return strcmp(name, "Farm.txt") == 0 || strcmp(name, "Horse.txt") == 0 ||
                 strcmp(name, "History.txt") == 0
             ? name
             : NULL;
}

static void Log(const char* path, int removed) {
  const char* folder = getenv("PADDOCK_SAVE_LOG");
  const char* name = SaveFileName(path);
  if (!folder || !name) return;
  char target[4096];
  snprintf(target, sizeof target, "%s/%06d-%s%s", folder, ++sequence, name,
           removed ? ".removed" : "");
  FILE* out = fopen(target, "wb");
  if (!out) abort();
  FILE* in = removed ? NULL : fopen(path, "rb");
  if (in) {
    char buffer[8192];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) fwrite(buffer, 1, n, out);
    fclose(in);
  }
  fclose(out);
}

int rename(const char* from, const char* to) {
  int (*real)(const char*, const char*) =
      (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  const int result = real(from, to);
  if (result == 0) Log(to, 0);
  return result;
}

int unlink(const char* path) {
  int (*real)(const char*) = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
  const int result = real(path);
  if (result == 0) Log(path, 1);
  return result;
}

int remove(const char* path) {
  int (*real)(const char*) = (int (*)(const char*))dlsym(RTLD_NEXT, "remove");
  const int result = real(path);
  if (result == 0) Log(path, 1);
  return result;
}
