// The controls see no header of the windows, which are built of them.
#if __has_include("form1.h") || __has_include("form2.h") || __has_include("frmabout.h") || \
    __has_include("frmschedule.h")
#error "the controls must not see the headers of the windows"
#endif
