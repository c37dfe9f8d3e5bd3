#pragma once

// Runs a handler unless another one is running: a handler that puts the focus back would
// otherwise start the handler of the field the focus was about to enter.
class Obsluha
{
public:
    explicit Obsluha(bool &bezi) : m_bezi(bezi), m_volna(!bezi) { m_bezi = true; }
    ~Obsluha()
    {
        if (m_volna)
            m_bezi = false;
    }
    Obsluha(const Obsluha &) = delete;
    Obsluha &operator=(const Obsluha &) = delete;
    bool volna() const { return m_volna; }

private:
    bool &m_bezi;
    bool m_volna;
};
