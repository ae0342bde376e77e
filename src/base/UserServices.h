#pragma once

class AppPaths;
class Prompts;
class Shell;
struct Texts;

// What a command needs to talk to the user: the program's texts, the prompts
// (message and file boxes), and the reference files and desktop that help
// pages and documents open with. Holds no state of its own; the application
// owns what it refers to.
struct UserServices
{
    const Texts &texts;
    Prompts &prompts;
    const AppPaths &paths;
    Shell &desktop;
};
