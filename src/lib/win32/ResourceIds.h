/* Resource identifiers shared by Tessaline.rc and the C++ sources.
   Plain preprocessor defines only: no Windows headers. */
#ifndef TESSALINE_RESOURCE_IDS_H
#define TESSALINE_RESOURCE_IDS_H

/* The application icon (32 x 32 and 16 x 16). */
#define IDI_APP 1

/* 182 x 26, seven 26 x 26 glyphs for the function keys, in order:
   close, clear, register a word, edit a word, search, PAD, settings.
   RGB(255,0,255) is the transparent key colour. */
#define IDB_FUNCTION_GLYPHS 101

/* 208 x 26, eight 26 x 26 glyphs for the table editors' command buttons, in
   order: close, open, overwrite, save, new, delete, insert, add.
   RGB(255,0,255) is the transparent key colour. */
#define IDB_TABLE_EDITOR_GLYPHS 103

/* 352 x 61, four 88 x 61 pictures for the romaji keyboard page, in order:
   Thai, Myanmar, Lao, Khmer. */
#define IDB_LANGUAGE_PICTURES 102

/* The same three strips drawn again for windows at 144 and 192 DPI (1.5 and
   2 times: glyphs 39 x 39 and 52 x 52, pictures 132 x 92 and 176 x 122),
   in the same order on the same key colour. */
#define IDB_FUNCTION_GLYPHS_144 104
#define IDB_FUNCTION_GLYPHS_192 105
#define IDB_TABLE_EDITOR_GLYPHS_144 106
#define IDB_TABLE_EDITOR_GLYPHS_192 107
#define IDB_LANGUAGE_PICTURES_144 108
#define IDB_LANGUAGE_PICTURES_192 109

#endif
