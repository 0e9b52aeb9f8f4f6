// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The fatal-signal handler. After the signal the heap may be broken and locks may be held by the code
// that crashed, so nothing below onSignal allocates, locks or calls a function that might: texts are
// built in fixed buffers and written with write(2), documents are recovered with read/write into new files,
// and the notice program is started with vfork and execve (fork would run the malloc lock handlers).
#include "platform/crashhandler.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <typeinfo>
#include <unistd.h>

extern char **environ;

namespace tallix::CrashHandler {

namespace {

constexpr std::size_t PathMax = 4096;
constexpr std::size_t AltStackSize = 256 * 1024;
constexpr int Signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct Slot {
    std::atomic<int> state{0}; // 0 empty, 1 being changed, 2 ready
    char file[256] = {};
    char extension[16] = {};
    char name[PathMax] = {};
};

struct State {
    char folder[PathMax] = {};
    char version[64] = {};
    char notice[PathMax] = {};
    char language[16] = {};
    std::atomic<int> languageState{0}; // 0 none, 1 being changed, 2 ready
    char staging[PathMax] = {};
    std::atomic<int> stagingState{0}; // 0 none, 1 being changed, 2 ready
    char exception[2048] = {};
    std::atomic<bool> hasException{false};
    Slot slots[MaxRecoverySlots];
};

State *g_state = nullptr;
bool g_installed = false;

// The state is made by whoever comes first: the handlers, or a recovery journal that starts earlier.
// Made once, even when a worker thread asks first.
State *state()
{
    static State *const made = [] {
        g_state = new State;
        return g_state;
    }();
    return made;
}
std::atomic<long> g_handlingThread{0};
void (*g_faultHook)() = nullptr;

void copyString(char *target, std::size_t size, const std::string &source)
{
    const std::size_t n = std::min(size - 1, source.size());
    std::memcpy(target, source.data(), n);
    target[n] = '\0';
}

// A text assembled without allocating.
class Text
{
public:
    void add(const char *s)
    {
        while (s && *s && m_length + 1 < sizeof m_text) {
            m_text[m_length++] = *s++;
        }
        m_text[m_length] = '\0';
    }
    void add(std::uint64_t value, int base = 10)
    {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[value % static_cast<unsigned>(base)];
            value /= static_cast<unsigned>(base);
        } while (value != 0 && n < 24);
        char reversed[25];
        for (int i = 0; i < n; ++i) {
            reversed[i] = digits[n - 1 - i];
        }
        reversed[n] = '\0';
        add(reversed);
    }
    const char *c_str() const { return m_text; }
    std::size_t length() const { return m_length; }
    void truncate(std::size_t length)
    {
        m_length = std::min(length, m_length);
        m_text[m_length] = '\0';
    }

private:
    char m_text[PathMax + 64] = {};
    std::size_t m_length = 0;
};

void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void put(int fd, const char *s)
{
    writeAll(fd, s, std::strlen(s));
}

void put(int fd, const Text &text)
{
    writeAll(fd, text.c_str(), text.length());
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV (segmentation fault: invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error: bad memory access)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGABRT:
        return "SIGABRT (abort)";
    default:
        return "fatal signal";
    }
}

const char *codeText(int sig, int code)
{
    if (code == SI_USER || code == SI_TKILL || code == SI_QUEUE) {
        return "sent by a process";
    }
    switch (sig) {
    case SIGSEGV:
        return code == SEGV_MAPERR ? "address not mapped" : code == SEGV_ACCERR ? "no permission for the address" : "";
    case SIGBUS:
        return code == BUS_ADRALN ? "misaligned address" : code == BUS_ADRERR ? "no such physical address" : "";
    case SIGFPE:
        return code == FPE_INTDIV ? "integer division by zero" : code == FPE_INTOVF ? "integer overflow" : "";
    case SIGILL:
        return code == ILL_ILLOPC ? "illegal opcode" : code == ILL_PRVOPC ? "privileged opcode" : "";
    default:
        return "";
    }
}

[[noreturn]] void die(int sig)
{
    struct sigaction action {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
}

// Opens a new file that nobody else can have prepared (no link followed, never an existing file).
int createNew(const char *path)
{
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool copyFile(const char *from, const char *to)
{
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return false;
    }
    const int out = createNew(to);
    if (out < 0) {
        ::close(in);
        return false;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        writeAll(out, buffer, static_cast<std::size_t>(got));
    }
    ::close(in);
    ::close(out);
    return true;
}

// Puts every registered document beside the report; lists them in the report and in a manifest.
void recoverDocuments(int report, const Text &base)
{
    if (g_state->stagingState.load() != 2) {
        return;
    }
    int manifest = -1;
    for (int i = 0; i < MaxRecoverySlots; ++i) {
        Slot &slot = g_state->slots[i];
        if (slot.state.load() != 2) {
            continue;
        }
        Text staged;
        staged.add(g_state->staging);
        staged.add("/");
        staged.add(slot.file);
        Text target;
        target.add(base.c_str());
        target.add("-recovery-");
        target.add(static_cast<std::uint64_t>(i));
        target.add(slot.extension);
        // A copy of the user's alone (0600): a second name of the journal's file would give the copy the
        // file's own permissions and let whoever may read the report's folder reach the journal.
        if (!copyFile(staged.c_str(), target.c_str())) {
            continue;
        }
        if (manifest < 0) {
            Text name;
            name.add(base.c_str());
            name.add("-recovery.txt");
            manifest = createNew(name.c_str());
            put(report, "\nRecovered documents (recovery file <TAB> document):\n");
        }
        const char *file = std::strrchr(target.c_str(), '/');
        file = file ? file + 1 : target.c_str();
        for (int fd : {manifest, report}) {
            if (fd >= 0) {
                put(fd, file);
                put(fd, "\t");
                put(fd, slot.name);
                put(fd, "\n");
            }
        }
    }
    if (manifest >= 0) {
        ::close(manifest);
    }
}

// The executable mappings of the process: the program and every library loaded, with their addresses.
void writeModules(int report)
{
    put(report, "\nLoaded modules:\n");
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) {
        put(report, "(unavailable)\n");
        return;
    }
    char line[1024];
    std::size_t length = 0;
    char buffer[4096];
    auto flush = [&] {
        // "start-end perms offset device inode path": only executable mappings of a file.
        const char *perms = std::strchr(line, ' ');
        if (perms && perms[1] && perms[2] && perms[3] && perms[3] == 'x' && std::strchr(line, '/')) {
            writeAll(report, line, length);
            put(report, "\n");
        }
        length = 0;
    };
    for (;;) {
        const ssize_t got = ::read(maps, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                line[length] = '\0';
                flush();
            } else if (length + 1 < sizeof line) {
                line[length++] = buffer[i];
            }
        }
    }
    ::close(maps);
}

// The new process runs on a stack of its own until it execs, sharing the memory of the crashed one,
// which waits meanwhile (as with vfork, whose sanitizer wrapper cannot cope with a signal stack).
alignas(64) char g_spawnStack[64 * 1024];

[[gnu::no_sanitize("address", "undefined")]] int execNotice(void *arguments)
{
    char *const *argv = static_cast<char *const *>(arguments);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
}

void startNotice(const char *report)
{
    if (!g_state->notice[0]) {
        return;
    }
    char option[] = "--crash-notice";
    // The notice speaks the language the crashed process spoke; it reads no settings of its own.
    char *const language = g_state->languageState.load() == 2 && g_state->language[0] ? g_state->language : nullptr;
    char *argv[] = {g_state->notice, option, const_cast<char *>(report), language, nullptr};
    ::clone(execNotice, g_spawnStack + sizeof g_spawnStack, CLONE_VM | CLONE_VFORK | SIGCHLD, argv);
}

void writeReport(int sig, const siginfo_t *info)
{
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    // Milliseconds since the system started, as a 32-bit count: two crashes get two names.
    auto ticks = static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                            static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
    Text base;
    Text path;
    int report = -1;
    for (int attempt = 0; attempt < 32 && report < 0; ++attempt) {
        base = Text{};
        base.add(g_state->folder);
        base.add("/TallixMiniDump-");
        base.add(g_state->version);
        base.add("-");
        base.add(ticks);
        path = base;
        path.add(".dmp");
        report = createNew(path.c_str());
        if (report < 0 && errno != EEXIST) {
            break;
        }
        if (report < 0) {
            ++ticks; // a report of this name exists: the next millisecond
        }
    }
    if (report >= 0) {
        Text head;
        head.add("Tallix crash report\nVersion: ");
        head.add(g_state->version);
        head.add("\nSignal: ");
        head.add(static_cast<std::uint64_t>(sig));
        head.add(" ");
        head.add(signalName(sig));
        if (info) {
            const char *code = codeText(sig, info->si_code);
            if (code[0]) {
                head.add(", ");
                head.add(code);
            }
            if (sig != SIGABRT && info->si_code > 0) {
                head.add("\nFault address: 0x");
                head.add(reinterpret_cast<std::uintptr_t>(info->si_addr), 16);
            }
        }
        head.add("\nProcess: ");
        head.add(static_cast<std::uint64_t>(::getpid()));
        head.add(", thread ");
        head.add(static_cast<std::uint64_t>(::syscall(SYS_gettid)));
        head.add("\nMilliseconds since boot: ");
        head.add(ticks);
        head.add("\n");
        put(report, head);
        if (g_state->hasException.load()) {
            put(report, "Uncaught C++ exception: ");
            put(report, g_state->exception);
            put(report, "\n");
        }
    }
    recoverDocuments(report, base);
    if (g_faultHook) {
        g_faultHook();
    }
    if (report >= 0) {
        put(report, "\nStack trace:\n");
        void *frames[128];
        const int count = ::backtrace(frames, 128);
        ::backtrace_symbols_fd(frames, count, report);
        writeModules(report);
        ::fsync(report);
        ::close(report);
        startNotice(path.c_str());
    }
}

void onSignal(int sig, siginfo_t *info, void *)
{
    const long self = ::syscall(SYS_gettid);
    long expected = 0;
    if (!g_handlingThread.compare_exchange_strong(expected, self)) {
        if (expected != self) {
            // Another thread is writing the report and ends the process when done; give it time.
            for (int i = 0; i < 100; ++i) {
                const timespec pause{0, 100'000'000};
                ::nanosleep(&pause, nullptr);
            }
        }
        die(sig); // a crash inside the handler: no second report, no loop
    }
    writeReport(sig, info);
    die(sig);
}

[[noreturn]] void onTerminate()
{
    // Not a signal yet: the heap still works, so the exception's type and text can be read here.
    std::string text = "std::terminate without an active exception";
    if (std::exception_ptr current = std::current_exception()) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        text = type ? type->name() : "unknown type";
        int status = 0;
        if (char *readable = abi::__cxa_demangle(text.c_str(), nullptr, nullptr, &status); readable && status == 0) {
            text = readable;
            std::free(readable);
        }
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &error) {
            text += ": ";
            text += error.what();
        } catch (...) {
        }
    }
    if (g_state) {
        copyString(g_state->exception, sizeof g_state->exception, text);
        g_state->hasException.store(true);
    }
    std::abort();
}

} // namespace

bool install(const std::string &folder, const std::string &version, const std::string &noticeProgram)
{
    if (g_installed) {
        return true;
    }
    // Reports go to a folder named in full: an empty or relative one would put them at the root or
    // wherever the program was started.
    if (folder.empty() || folder.front() != '/') {
        return false;
    }
    State *s = state();
    copyString(s->folder, sizeof s->folder, folder);
    copyString(s->version, sizeof s->version, version);
    copyString(s->notice, sizeof s->notice, noticeProgram);
    g_installed = true;

    // The unwinder is loaded on its first use, which allocates: that happens now, not in the handler.
    void *warm[4];
    ::backtrace(warm, 4);

    // Its own stack, so that a stack overflow can still be reported.
    void *stack = ::mmap(nullptr, AltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack != MAP_FAILED) {
        stack_t alternate{};
        alternate.ss_sp = stack;
        alternate.ss_size = AltStackSize;
        ::sigaltstack(&alternate, nullptr);
    }
    bool ok = true;
    for (int sig : Signals) {
        struct sigaction action {
        };
        action.sa_sigaction = onSignal;
        action.sa_flags = static_cast<int>(SA_SIGINFO | SA_ONSTACK | SA_RESETHAND);
        sigemptyset(&action.sa_mask);
        ok = ::sigaction(sig, &action, nullptr) == 0 && ok;
    }
    std::set_terminate(onTerminate);
    return ok;
}

bool installed()
{
    return g_installed;
}

void setNoticeLanguage(const std::string &code)
{
    State *s = state();
    s->languageState.store(1);
    copyString(s->language, sizeof s->language, code);
    s->languageState.store(2);
}

void setRecoveryFolder(const std::string &folder)
{
    State *s = state();
    s->stagingState.store(1);
    copyString(s->staging, sizeof s->staging, folder);
    s->stagingState.store(folder.empty() ? 0 : 2);
}

void setRecovery(int slot, const std::string &file, const std::string &extension, const std::string &originalName)
{
    if (slot < 0 || slot >= MaxRecoverySlots) {
        return;
    }
    Slot &s = state()->slots[slot];
    s.state.store(1);
    copyString(s.file, sizeof s.file, file);
    copyString(s.extension, sizeof s.extension, extension);
    copyString(s.name, sizeof s.name, originalName);
    s.state.store(2);
}

void clearRecovery(int slot)
{
    if (g_state && slot >= 0 && slot < MaxRecoverySlots) {
        g_state->slots[slot].state.store(0);
    }
}

void setFaultHookForTesting(void (*hook)())
{
    g_faultHook = hook;
}

} // namespace tallix::CrashHandler
