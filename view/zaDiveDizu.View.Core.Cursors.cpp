/*
 * Holds the editor's own mouse pointers as character pictures and turns them into registered
 * cursors. One table ties each cursor number to its picture and hot spot; Register draws a bitmap
 * for each entry, and Unregister walks the same table to take the numbers back. Separately,
 * TdxCursor::Of hands out one shared cursor object per number, created on first request. Pointers
 * outside the table, such as the hand or the upright text beam, are not registered here.
 */
#include "view/zaDiveDizu.View.Core.Cursors.h"

#include <array>
#include <map>
#include <string_view>

namespace {

// 32 x 32 monochrome pointers: '#' black, 'o' white, blank transparent.
using TCursorRows = std::array<std::string_view, 32>;

// "ZADIVEDIZUCONTROLBEGINROTATE"
constexpr TCursorRows BeginRotateRows = {{
    "                                ",
    "                                ",
    "                                ",
    "       oooo oooooo              ",
    "     ooo##o o####o              ",
    "    oo###oooo##ooo              ",
    "    o##ooo o##o#o               ",
    "   oo#oo   o#oo#oo              ",
    "   o##o  oooooo##o              ",
    "   o#oo oo#oo oo#o              ",
    "   o#o  o###o  o#o              ",
    "   o#oo oo#oo oo#o              ",
    "   o##o  ooo  o##o              ",
    "   oo#oo     oo#oo              ",
    "    o##ooo ooo##o               ",
    "    oo###ooo###oo               ",
    "     ooo#####ooo                ",
    "       ooooooo                  ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
}};

// "ZADIVEDIZUCONTROLIBEAMITALIC"
constexpr TCursorRows IBeamItalicRows = {{
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                  ooo           ",
    "             oooooo#oo          ",
    "            oo#######o          ",
    "            o#ooo#oooo          ",
    "            ooooo#o             ",
    "               o#oo             ",
    "               o#o              ",
    "               o#o              ",
    "               o#o              ",
    "              oo#o              ",
    "              o#oo              ",
    "              o#o               ",
    "              o#o               ",
    "              o#o               ",
    "             oo#o               ",
    "             o#oo               ",
    "             o#o                ",
    "             o#o                ",
    "             o#o                ",
    "            oo#o                ",
    "            o#oo                ",
    "         oooo#oooo              ",
    "         o#######o              ",
    "         ooooooooo              ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
}};

// "ZADIVEDIZUCONTROLRESIZECOLUMN"
constexpr TCursorRows ResizeColumnRows = {{
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "             ooooo              ",
    "             o#o#o              ",
    "       ooo   o#o#o              ",
    "      oo#o   o#o#o   ooo        ",
    "     oo##o   o#o#o   o#oo       ",
    "    oo###o   o#o#o   o##oo      ",
    "   oo####o   o#o#o   o###oo     ",
    "   o#####ooooo#o#ooooo####o     ",
    "   o###########o##########o     ",
    "   oo####ooooo#o#ooooo###oo     ",
    "    oo###o   o#o#o   o##oo      ",
    "     oo##o   o#o#o   o#oo       ",
    "      oo#o   o#o#o   ooo        ",
    "       ooo   o#o#o              ",
    "             o#o#o              ",
    "             o#o#o              ",
    "             o#o#o              ",
    "             ooooo              ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
}};

// "ZADIVEDIZUCONTROLRESIZEROW"
constexpr TCursorRows ResizeRowRows = {{
    "                                ",
    "                                ",
    "                                ",
    "             ooo                ",
    "            oo#oo               ",
    "           oo###oo              ",
    "          oo#####oo             ",
    "         oo#######oo            ",
    "         o#########o            ",
    "         oooooo#oooo            ",
    "              o#o               ",
    "              o#o               ",
    "              o#o               ",
    "              o#o               ",
    "      ooooooooo#ooooooooo       ",
    "      o#################o       ",
    "      ooooooooooooooooooo       ",
    "      o#################o       ",
    "      ooooooooo#ooooooooo       ",
    "              o#o               ",
    "              o#o               ",
    "              o#o               ",
    "         oooooo#oooo            ",
    "         o#########o            ",
    "         oo#######oo            ",
    "          oo#####oo             ",
    "           oo###oo              ",
    "            oo#oo               ",
    "             ooo                ",
    "                                ",
    "                                ",
    "                                ",
}};

// "ZADIVEDIZUCONTROLREVERSEARROW"
constexpr TCursorRows ReverseArrowRows = {{
    "                                ",
    "                              # ",
    "                             ## ",
    "                           ##o# ",
    "                          #ooo# ",
    "                         #oooo# ",
    "                        #ooooo# ",
    "                       #oooooo# ",
    "                      #ooooooo# ",
    "                    ##oooooooo# ",
    "                   #####oooooo# ",
    "                        #ooooo# ",
    "                       #ooo#oo# ",
    "                       #oo# #o# ",
    "                      #oo#   ## ",
    "                      #oo#    # ",
    "                     #oo#       ",
    "                     #oo#       ",
    "                    #oo#        ",
    "                    ##o#        ",
    "                      #         ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
}};

// "ZADIVEDIZUCONTROLROTATE"
constexpr TCursorRows RotateRows = {{
    "                                ",
    "      ooooo                     ",
    "    ooo###o  oooooo             ",
    "   oo###ooo  o####o             ",
    "  oo##ooo    o###oo             ",
    "  o##oo      o#o##o             ",
    " oo#oo       oooo#oo            ",
    " o##o           o##o            ",
    " o#oo           oo#o            ",
    " o#o             o#o            ",
    " o#o             o#o            ",
    " o#o             o#o            ",
    " o#oo           oo#o            ",
    " o##o           o##o            ",
    " oo#oo         oo#oo            ",
    "  o##oo       oo##o             ",
    "  oo##ooo   ooo##oo             ",
    "   oo###ooooo###oo              ",
    "    ooo#######ooo               ",
    "      ooooooooo                 ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
}};

// "ZADIVEDIZUCONTROLSELECTCOLUMN"
constexpr TCursorRows SelectColumnRows = {{
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "            ooooooo             ",
    "            o#####o             ",
    "            o#####o             ",
    "            o#####o             ",
    "            o#####o             ",
    "            o#####o             ",
    "            o#####o             ",
    "            o#####o             ",
    "        ooooo#####ooooo         ",
    "        o#############o         ",
    "        oo###########oo         ",
    "         oo#########oo          ",
    "          oo#######oo           ",
    "           o#######o            ",
    "           oo#####oo            ",
    "            oo###oo             ",
    "             oo#oo              ",
    "              ooo               ",
    "                                ",
}};

// "ZADIVEDIZUCONTROLSELECTTABLECELL"
constexpr TCursorRows SelectTableCellRows = {{
    "                   oooooooooooo ",
    "                   o##########o ",
    "                   oo#########o ",
    "                    oo########o ",
    "                     oo#######o ",
    "                    oo########o ",
    "                   oo#########o ",
    "                  oo##########o ",
    "                 oo###########o ",
    "                oo#########o##o ",
    "                o#########ooo#o ",
    "                o########oo ooo ",
    "                oo######oo      ",
    "                 oo####oo       ",
    "                  oo##oo        ",
    "                   oooo         ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
}};

// Ties a cursor number to the picture and hot spot it is registered with. The entries are
// compile-time constants, so nothing has to be built before Register runs.
struct TEditorCursor {
  TCursor Number;
  // Not owned; it points to one of the picture tables above, which live as long as the program. It
  // must not be null, because Register dereferences it without a test.
  const TCursorRows* Rows;
  // The pixel of the picture that marks the mouse position, as column and then row, both counted
  // from 0 at the top left. It has to be changed together with the picture: if a drawing is
  // shifted by one column and its hot spot is not, clicks land one pixel beside the visible tip.
  TdxPoint HotSpot;
};

// The array size is written out, so a new pointer needs both an entry and a higher count. A count
// raised without an entry still compiles, but leaves an element whose Rows is null. The hot spots
// follow the drawings: {10, 10} is the middle of the ring in both rotate pictures, {15, 16} lies
// on the stem of the italic beam, and {15, 30} is the lowest point of the column arrow. The row
// arrow uses {31, 0}, the top right corner of the square, one pixel up and right of the drawn tip.
constexpr std::array<TEditorCursor, 8> EditorCursors{{
    {TzaDiveDizuCursors::BeginRotate(), &BeginRotateRows, {10, 10}},
    {TzaDiveDizuCursors::IBeamItalic(), &IBeamItalicRows, {15, 16}},
    {TzaDiveDizuCursors::ResizeTableColumn(), &ResizeColumnRows, {15, 15}},
    {TzaDiveDizuCursors::ResizeTableRow(), &ResizeRowRows, {15, 16}},
    {TzaDiveDizuCursors::SelectRow(), &ReverseArrowRows, {31, 0}},
    {TzaDiveDizuCursors::Rotate(), &RotateRows, {10, 10}},
    {TzaDiveDizuCursors::SelectTableColumn(), &SelectColumnRows, {15, 30}},
    {TzaDiveDizuCursors::SelectTableCell(), &SelectTableCellRows, {30, 1}},
}};

// Draws one picture into a new bitmap, one character per pixel. For example, row 10 of
// BeginRotateRows has a blank in column 6, 'o' in column 8 and '#' in column 9, which gives an
// untouched, a white and a black pixel.
TdxBitmap CursorBitmap(const TCursorRows& ARows) {
  // Must match the 32 rows of TCursorRows and the 32 characters of each row. The row type fixes
  // the number of rows but not their length, so the length has to be kept by hand when a picture
  // is edited.
  constexpr int32_t Size = 32;
  // The bitmap starts out at 0, and blanks rely on that: they write nothing and so stay
  // transparent.
  TdxBitmap bitmap = TdxBitmap::Create(Size, Size, 0);
  for (int32_t y = 0; y < Size; ++y)
    for (int32_t x = 0; x < Size; ++x) {
      // The row comes first and the column second, the reverse of Pixel(x, y) below. Neither index
      // is checked, so a row shorter than 32 characters would be read past its end.
      const char c = ARows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      // The top byte is the opacity: FF makes the pixel fully opaque, and the remaining zeros make
      // it black.
      if (c == '#') bitmap.Pixel(x, y) = 0xFF000000;
      // Opaque white, which outlines most of the shapes so that they stand out on dark content. A
      // character other than '#' and 'o' leaves the pixel transparent, so a typing mistake in a
      // picture shows up as a hole rather than an error.
      if (c == 'o') bitmap.Pixel(x, y) = 0xFFFFFFFF;
    }
  return bitmap;
}

}  // namespace

// Has to run before these pointers can be shown under their numbers. Each call draws the bitmaps
// anew from the pictures and keeps no copy here; the image goes to RegisterCursor together with
// its hot spot.
void TzaDiveDizuCursors::Register() {
  for (const TEditorCursor& cursor : EditorCursors)
    RegisterCursor(cursor.Number, TdxCursorImage{CursorBitmap(*cursor.Rows), cursor.HotSpot});
}

// Gives the same object for the same number on each call. The map keeps ownership, so the caller
// must not delete the pointer, which stays good until the program's static objects are destroyed.
// The number is not checked against the table above, so system pointers such as the default one
// can be asked for in the same way.
TdxCursor* TdxCursor::Of(TCursor ANumber) {
  // Created on the first call and never emptied, Unregister included. There is no lock around it,
  // so calls must not overlap on different threads.
  static std::map<TCursor, std::unique_ptr<TdxCursor>> cursors;
  // The lookup inserts an empty slot for a new number, and the reference lets the next line fill
  // that slot without a second search. If creating the cursor throws, the slot stays empty and the
  // next call tries again.
  std::unique_ptr<TdxCursor>& cursor = cursors[ANumber];
  if (!cursor) cursor = std::make_unique<TdxCursor>(ANumber);
  return cursor.get();
}

// Counterpart of Register. It goes by the same table, so an entry added there is registered and
// taken back without a change in either method. Cursor objects already handed out by TdxCursor::Of
// are not touched.
void TzaDiveDizuCursors::Unregister() {
  // Just the number is needed to take a cursor back; no bitmap is drawn for it.
  for (const TEditorCursor& cursor : EditorCursors) UnregisterCursor(cursor.Number);
}
