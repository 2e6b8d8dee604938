#ifndef KGE_PLATFORM_CODE_PAGE_1252_H
#define KGE_PLATFORM_CODE_PAGE_1252_H

// Stands in for the Windows ANSI code-page conversion: text is Windows-1252 on every
// platform here. Only narrow-to-wide is provided; nothing converts back.

namespace platform {

// The Unicode code point of a Windows-1252 byte. The five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the same-numbered C1 control, as Windows does.
wchar_t cp1252ToWide(unsigned char byte);

}  // namespace platform

#endif
