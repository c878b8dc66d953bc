// Leaks on purpose: the sanitizer build's tests only count if LeakSanitizer reports this leak.
#include <cstdlib>

int main()
{
    void *volatile block = std::malloc(64);
    block = nullptr;
    return block == nullptr ? 0 : 1;
}
