// The libraries that find, shape and draw the glyphs, and the dozen they bring in, are opened with the first text laid
// out, not at exec: the start's first pictures have no text. The calls that the platform makes are defined here under
// the libraries' own names, each looking up the library's function of that name, so the callers read as they would
// against the libraries themselves.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <raqm.h>
#include <thai/thwbrk.h>

#include "platform/base/LateLibrary.h"

namespace Tovane {
namespace {

// The static is built on the first call, and the wrappers below that name it share that one
// object. The 6 in the file name is the version of the library's binary interface, which has to
// agree with the headers included above.
LateLibrary& FreeType() {
  static LateLibrary library("libfreetype.so.6");
  return library;
}

LateLibrary& Fontconfig() {
  static LateLibrary library("libfontconfig.so.1");
  return library;
}

// Raqm works on FT_Face objects made through FreeType(), so both have to use the same loaded copy
// of FreeType.
LateLibrary& Raqm() {
  static LateLibrary library("libraqm.so.0");
  return library;
}

LateLibrary& Thai() {
  static LateLibrary library("libthai.so.0");
  return library;
}

// The template argument gives the function's type and the string the symbol to look up. The
// compiler does not compare the two, so a new wrapper must spell the same name in both. Arguments
// pass by value with the wrapper's own parameter types, and a void result passes through.
template <auto function, class... Arguments>
auto Call(LateLibrary& library, const char* name, Arguments... arguments) {
  return Late<function>(library, name)(arguments...);
}

}  // namespace
}  // namespace Tovane

using Tovane::Call;
using Tovane::FreeType, Tovane::Fontconfig, Tovane::Raqm, Tovane::Thai;

extern "C" {

// Makes the handle that faces, outlines and strokers are created from, so it comes first. Here and
// in the other FT_Error results, 0 means success.
FT_Error FT_Init_FreeType(FT_Library* library) {
  return Call<&FT_Init_FreeType>(FreeType(), "FT_Init_FreeType", library);
}
// Closes the faces still open in the library too. Outlines and strokers free their memory through
// it, so they must be released before.
FT_Error FT_Done_FreeType(FT_Library library) {
  return Call<&FT_Done_FreeType>(FreeType(), "FT_Done_FreeType", library);
}
// The index picks a face inside a collection file, 0 being the first.
FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long index, FT_Face* face) {
  return Call<&FT_New_Face>(FreeType(), "FT_New_Face", library, path, index, face);
}
FT_Error FT_Done_Face(FT_Face face) { return Call<&FT_Done_Face>(FreeType(), "FT_Done_Face", face); }
// Sizes are in 64ths of a point: 26 points are 1664, which at 72 dots per inch makes an em of 26
// pixels. A width or height of 0 takes the value of the other.
FT_Error FT_Set_Char_Size(FT_Face face, FT_F26Dot6 width, FT_F26Dot6 height, FT_UInt across, FT_UInt down) {
  return Call<&FT_Set_Char_Size>(FreeType(), "FT_Set_Char_Size", face, width, height, across, down);
}
// Returns 0 where the font lacks the character. Glyph 0 can still be loaded, as the missing-glyph
// shape, so a caller that wants another font must test for it.
FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong code) {
  return Call<&FT_Get_Char_Index>(FreeType(), "FT_Get_Char_Index", face, code);
}
// Each face has one glyph slot, and this overwrites it. An outline in it must be used or copied
// before the next load.
FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph, FT_Int32 flags) {
  return Call<&FT_Load_Glyph>(FreeType(), "FT_Load_Glyph", face, glyph, flags);
}

// Sets the outline's counts to the full numbers asked for. They have to go back to 0 before
// FT_Stroker_Export, which appends after them.
FT_Error FT_Outline_New(FT_Library library, FT_UInt points, FT_Int contours, FT_Outline* outline) {
  return Call<&FT_Outline_New>(FreeType(), "FT_Outline_New", library, points, contours, outline);
}
// Only for outlines from FT_Outline_New: the one in a glyph slot belongs to its face.
FT_Error FT_Outline_Done(FT_Library library, FT_Outline* outline) {
  return Call<&FT_Outline_Done>(FreeType(), "FT_Outline_Done", library, outline);
}
// For a scaled glyph the strength is in 64ths of a pixel, so 64 makes it at most one pixel wider
// and higher.
FT_Error FT_Outline_Embolden(FT_Outline* outline, FT_Pos strength) {
  return Call<&FT_Outline_Embolden>(FreeType(), "FT_Outline_Embolden", outline, strength);
}
// The matrix is in 16.16 fixed point, where 0x10000 is 1. The points change in place despite the
// const, which covers the struct but not the arrays it points to.
void FT_Outline_Transform(const FT_Outline* outline, const FT_Matrix* matrix) {
  Call<&FT_Outline_Transform>(FreeType(), "FT_Outline_Transform", outline, matrix);
}
void FT_Outline_Translate(const FT_Outline* outline, FT_Pos x, FT_Pos y) {
  Call<&FT_Outline_Translate>(FreeType(), "FT_Outline_Translate", outline, x, y);
}
// FreeType puts the outline into the parameters as their source itself; the caller supplies the
// target bitmap or the span callback.
FT_Error FT_Outline_Render(FT_Library library, FT_Outline* outline, FT_Raster_Params* parameters) {
  return Call<&FT_Outline_Render>(FreeType(), "FT_Outline_Render", library, outline, parameters);
}

FT_Error FT_Stroker_New(FT_Library library, FT_Stroker* stroker) {
  return Call<&FT_Stroker_New>(FreeType(), "FT_Stroker_New", library, stroker);
}
void FT_Stroker_Done(FT_Stroker stroker) { Call<&FT_Stroker_Done>(FreeType(), "FT_Stroker_Done", stroker); }
// The radius is in the outline's units, not 16.16 as its type suggests: 128 reaches 2 pixels to
// either side of a scaled outline. The miter limit is 16.16. Setting these also drops the paths
// parsed so far.
void FT_Stroker_Set(FT_Stroker stroker, FT_Fixed radius, FT_Stroker_LineCap cap, FT_Stroker_LineJoin join,
                    FT_Fixed miter) {
  Call<&FT_Stroker_Set>(FreeType(), "FT_Stroker_Set", stroker, radius, cap, join, miter);
}
FT_Error FT_Stroker_ParseOutline(FT_Stroker stroker, FT_Outline* outline, FT_Bool opened) {
  return Call<&FT_Stroker_ParseOutline>(FreeType(), "FT_Stroker_ParseOutline", stroker, outline, opened);
}
// Belongs between parsing and exporting: the counts cover both borders and tell how large an
// outline FT_Outline_New must allocate.
FT_Error FT_Stroker_GetCounts(FT_Stroker stroker, FT_UInt* points, FT_UInt* contours) {
  return Call<&FT_Stroker_GetCounts>(FreeType(), "FT_Stroker_GetCounts", stroker, points, contours);
}
// Appends both borders without checking for room, so the outline must have been sized by
// FT_Stroker_GetCounts.
void FT_Stroker_Export(FT_Stroker stroker, FT_Outline* outline) {
  Call<&FT_Stroker_Export>(FreeType(), "FT_Stroker_Export", stroker, outline);
}

FcConfig* FcInitLoadConfigAndFonts() {
  return Call<&FcInitLoadConfigAndFonts>(Fontconfig(), "FcInitLoadConfigAndFonts");
}
void FcConfigDestroy(FcConfig* config) { Call<&FcConfigDestroy>(Fontconfig(), "FcConfigDestroy", config); }
// Applies the configuration's rules to the pattern. This and then FcDefaultSubstitute must run
// before FcFontMatch, or the match ignores the user's aliases and defaults.
FcBool FcConfigSubstitute(FcConfig* config, FcPattern* pattern, FcMatchKind kind) {
  return Call<&FcConfigSubstitute>(Fontconfig(), "FcConfigSubstitute", config, pattern, kind);
}
void FcDefaultSubstitute(FcPattern* pattern) {
  Call<&FcDefaultSubstitute>(Fontconfig(), "FcDefaultSubstitute", pattern);
}
// Returns a new pattern, which the caller destroys. It is the nearest font, not necessarily one
// that has the characters asked for.
FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result) {
  return Call<&FcFontMatch>(Fontconfig(), "FcFontMatch", config, pattern, result);
}
FcPattern* FcPatternCreate() { return Call<&FcPatternCreate>(Fontconfig(), "FcPatternCreate"); }
void FcPatternDestroy(FcPattern* pattern) { Call<&FcPatternDestroy>(Fontconfig(), "FcPatternDestroy", pattern); }
FcBool FcPatternAddBool(FcPattern* pattern, const char* object, FcBool value) {
  return Call<&FcPatternAddBool>(Fontconfig(), "FcPatternAddBool", pattern, object, value);
}
FcBool FcPatternAddInteger(FcPattern* pattern, const char* object, int value) {
  return Call<&FcPatternAddInteger>(Fontconfig(), "FcPatternAddInteger", pattern, object, value);
}
// The pattern keeps its own copy of the string, so the caller's may go away afterwards.
FcBool FcPatternAddString(FcPattern* pattern, const char* object, const FcChar8* value) {
  return Call<&FcPatternAddString>(Fontconfig(), "FcPatternAddString", pattern, object, value);
}
FcBool FcPatternAddCharSet(FcPattern* pattern, const char* object, const FcCharSet* value) {
  return Call<&FcPatternAddCharSet>(Fontconfig(), "FcPatternAddCharSet", pattern, object, value);
}
// Success is FcResultMatch, which is 0, so the result must be compared and not tested as a truth
// value.
FcResult FcPatternGetInteger(const FcPattern* pattern, const char* object, int n, int* value) {
  return Call<&FcPatternGetInteger>(Fontconfig(), "FcPatternGetInteger", pattern, object, n, value);
}
// The string still belongs to the pattern and must be copied if it is to outlive FcPatternDestroy.
FcResult FcPatternGetString(const FcPattern* pattern, const char* object, int n, FcChar8** value) {
  return Call<&FcPatternGetString>(Fontconfig(), "FcPatternGetString", pattern, object, n, value);
}
FcCharSet* FcCharSetCreate() { return Call<&FcCharSetCreate>(Fontconfig(), "FcCharSetCreate"); }
void FcCharSetDestroy(FcCharSet* set) { Call<&FcCharSetDestroy>(Fontconfig(), "FcCharSetDestroy", set); }
FcBool FcCharSetAddChar(FcCharSet* set, FcChar32 character) {
  return Call<&FcCharSetAddChar>(Fontconfig(), "FcCharSetAddChar", set, character);
}

raqm_t* raqm_create() { return Call<&raqm_create>(Raqm(), "raqm_create"); }
void raqm_destroy(raqm_t* layout) { Call<&raqm_destroy>(Raqm(), "raqm_destroy", layout); }
bool raqm_set_text(raqm_t* layout, const uint32_t* text, size_t length) {
  return Call<&raqm_set_text>(Raqm(), "raqm_set_text", layout, text, length);
}
// Start and length count elements of the text, here code points, so raqm_set_text comes first.
// Ranges with different faces let one text mix fonts.
bool raqm_set_freetype_face_range(raqm_t* layout, FT_Face face, size_t start, size_t length) {
  return Call<&raqm_set_freetype_face_range>(Raqm(), "raqm_set_freetype_face_range", layout, face, start, length);
}
bool raqm_set_freetype_load_flags(raqm_t* layout, int flags) {
  return Call<&raqm_set_freetype_load_flags>(Raqm(), "raqm_set_freetype_load_flags", layout, flags);
}
// Needs the text and a face for all of it, and fails otherwise.
bool raqm_layout(raqm_t* layout) { return Call<&raqm_layout>(Raqm(), "raqm_layout", layout); }
// The array belongs to the layout object and goes with raqm_destroy. Its glyphs are in visual
// order, left to right; their clusters lead back to the text.
raqm_glyph_t* raqm_get_glyphs(raqm_t* layout, size_t* length) {
  return Call<&raqm_get_glyphs>(Raqm(), "raqm_get_glyphs", layout, length);
}

// A null dictionary path selects the library's default one. The result is null if none can be
// loaded.
ThBrk* th_brk_new(const char* dictionary) { return Call<&th_brk_new>(Thai(), "th_brk_new", dictionary); }
void th_brk_delete(ThBrk* breaker) { Call<&th_brk_delete>(Thai(), "th_brk_delete", breaker); }
// The text must end in a zero, as no length is passed. Returns how many positions it wrote, at
// most `room`.
int th_brk_wc_find_breaks(ThBrk* breaker, const thwchar_t* text, int breaks[], size_t room) {
  return Call<&th_brk_wc_find_breaks>(Thai(), "th_brk_wc_find_breaks", breaker, text, breaks, room);
}

}  // extern "C"
