#pragma once
// While a LimiteDeArquivo lives, no file this process writes may grow past
// `bytes`: a write beyond fails (EFBIG) half way through, as on a full disk,
// even for root.
#include <csignal>
#include <sys/resource.h>

class LimiteDeArquivo {
public:
    explicit LimiteDeArquivo(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{bytes, antes_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeArquivo()
    {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinal_);
    }
    LimiteDeArquivo(const LimiteDeArquivo&) = delete;
    LimiteDeArquivo& operator=(const LimiteDeArquivo&) = delete;

private:
    rlimit antes_{};
    void (*sinal_)(int) = nullptr;
};
