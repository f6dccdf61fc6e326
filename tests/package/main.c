#include <veltrank.h>

int main(void) { return RegUserInfo(1, 2, "from C", 6); }
