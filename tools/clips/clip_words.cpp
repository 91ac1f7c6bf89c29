// Prints the clip set, one clip a line: the file's name, a tab, the words
// it speaks (nothing after the tab for the intro tune).

#include "clips/clip_set.h"

#include <iostream>

int main()
{
    for (const clips::Clip& clip : clips::clipSet())
        std::cout << clip.fileName() << '\t' << clip.text << '\n';
}
