// What the windows share sees no header of the controls or of the windows, which build on it.
#if __has_include("label.h") || __has_include("form1.h") || __has_include("frmschedule.h")
#error "windows/common must not see the headers of the controls or the windows"
#endif
