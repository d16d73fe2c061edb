#pragma once

// The developer tools are built in only where the build defines TS_DEVTOOLS (Debug builds by default).
#ifdef TS_DEVTOOLS
inline constexpr bool DEVTOOLS_BUILD = true;
#else
inline constexpr bool DEVTOOLS_BUILD = false;
#endif
