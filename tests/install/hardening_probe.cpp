// A program built with the flags everything else here is built with, never run: the hardening test reads from it
// that those flags fortify the C library's calls. Tallimo itself calls none of the functions that fortification
// can check (check-hardening.sh tells why), so its own files cannot show it.
#include <cstdio>

int main(int argc, char *argv[])
{
    // Formatting into a buffer of known size, and printing with a format that is not a plain string: fortified,
    // these become __snprintf_chk and __printf_chk. The buffer also gives main a stack guard.
    char number[16];
    for (int i = 0; i < argc; ++i) {
        std::snprintf(number, sizeof number, "%d", i);
        std::printf("%s: %s\n", number, argv[i]);
    }
    return 0;
}
