// The platform glue sees no header of the windows, their controls or what they share (windows/common): a library
// linked here that brought them onto its include path would turn the dependencies round.
#if __has_include("twips.h") || __has_include("label.h") || __has_include("form1.h") || __has_include("frmschedule.h")
#error "the platform glue must not see the headers of windows/common, the controls or the windows"
#endif
