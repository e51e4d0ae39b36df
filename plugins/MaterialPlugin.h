/* The boundary between the reader and its material libraries, shared by both
   sides. Plain C so that a library may be written in any language that can
   produce C symbols. */
#ifndef ORMENTA_MATERIAL_PLUGIN_H
#define ORMENTA_MATERIAL_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever the layout below changes: the reader refuses a stream of
   another version instead of misreading it. */
#define ORMENTA_MATERIAL_STREAM_VERSION 1u

/* A material's text, read once from its current position to its end. The
   stream lives in the library's static storage: the reader never frees it and
   does not touch it again once the library is unloaded. */
typedef struct MaterialStream MaterialStream;
struct MaterialStream {
  uint32_t version;    /* ORMENTA_MATERIAL_STREAM_VERSION */
  uint32_t structSize; /* sizeof(MaterialStream) as the library saw it */
  /* Current position and total size in bytes. */
  int64_t (*position)(MaterialStream* self);
  int64_t (*size)(MaterialStream* self);
  /* Copies up to count bytes from the current position into buffer and moves
     the position on; returns how many were copied (fewer only at the end). */
  int64_t (*read)(MaterialStream* self, void* buffer, int64_t count);
  /* Sets the position from the start; returns the new position. */
  int64_t (*seek)(MaterialStream* self, int64_t position);
};

/* A text entry (_readMatf, _readMark, ...): no arguments; null for no
   stream. */
typedef MaterialStream* (*MaterialTextEntry)(void); /* NOLINT(modernize-redundant-void-arg): C */

/* The map entry: name is "one", "two" or "three"; owner is the address of the
   application's top-level window, which owns what the library shows. Returns
   at once. */
typedef void (*MaterialShowMap)(const char* name, uintptr_t owner);

/* The entries below are optional: the reader looks each one up and does
   without it when a library lacks it. Their structs follow the stream's rule:
   a version, raised whenever the layout changes, and the size the other side
   saw; a struct of another version is left alone. */
#define ORMENTA_MAP_HOST_VERSION 1u

/* What the reader offers the map library. */
typedef struct MapHost MapHost;
struct MapHost {
  uint32_t version;    /* ORMENTA_MAP_HOST_VERSION */
  uint32_t structSize; /* sizeof(MapHost) as the reader saw it */
  void* context;       /* handed back to every call */
  /* Lists the verses that name a place: name is the place's name as the text
     spells it, UTF-8. Called on the user-interface thread. */
  void (*listPlace)(void* context, const char* name);
};

/* _SetMapHost: the reader calls it before _ShowMap and _ShowMapPlace; the
   library keeps the pointer, which stays valid until the next call (null:
   nothing to call). */
typedef void (*MaterialSetMapHost)(const MapHost* host);

/* A place of the text on a map. */
typedef struct MapPlace MapPlace;
struct MapPlace {
  uint32_t version;    /* ORMENTA_MAP_HOST_VERSION */
  uint32_t structSize; /* sizeof(MapPlace) as the library saw it */
  const char* map;     /* "one", "two" or "three" */
  const char* name;    /* the place's name in the nominative, UTF-8 */
};

/* _FindMapPlace: the place of which word (UTF-8, as it stands in the text) is
   a form, or null. The result lives in the library's static storage until the
   next call. */
typedef const MapPlace* (*MaterialFindMapPlace)(const char* word);

/* _ShowMapPlace: shows the map centred on the place of that name, marked;
   owner as for _ShowMap. Returns at once. */
typedef void (*MaterialShowMapPlace)(const char* map, const char* name, uintptr_t owner);

#if defined(__GNUC__)
#define ORMENTA_MATERIAL_EXPORT __attribute__((visibility("default")))
#else
#define ORMENTA_MATERIAL_EXPORT
#endif

#ifdef __cplusplus
}
#endif

#endif
