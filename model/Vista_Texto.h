// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

// A view of a text that lives elsewhere (the compiled-in tables, or the copy a list keeps),
// held as 12 unaligned bytes where a std::string_view takes 16 with its alignment: the names
// in the records pack tighter. Reads like a std::string_view.
class Vista_Texto final
{
public:
    static constexpr std::size_t npos = std::string_view::npos;

    Vista_Texto() = default;
    // Goes through the assignment below, so the length check is in one place for the constructors
    // too.
    Vista_Texto(std::string_view texto) { *this = texto; } // NOLINT: converts like a view
    // The text must end in a NUL and must not be null, since std::string_view measures it by
    // scanning.
    Vista_Texto(const char* texto) : Vista_Texto(std::string_view(texto)) {}        // NOLINT
    Vista_Texto(const std::string& texto) : Vista_Texto(std::string_view(texto)) {} // NOLINT
    // Keeps only the address and the length, so the characters must outlive this object. A length
    // that does not fit in 32 bits throws before a byte is written, leaving the earlier value
    // intact.
    Vista_Texto& operator=(std::string_view texto)
    {
        if (texto.size() > std::numeric_limits<uint32_t>::max()) {
            throw std::length_error("Vista_Texto: texto de más de 4 GiB");
        }
        const char* puntero = texto.data();
        const auto largo = static_cast<uint32_t>(texto.size());
        // memcpy rather than a pointer store: bytes_ has alignment 1, so the object may lie at an
        // address where a pointer may not.
        std::memcpy(bytes_, &puntero, sizeof puntero);
        // The length follows the pointer with no gap, in bytes 8 to 11 where pointers take 8;
        // size() reads it from the same offset.
        std::memcpy(bytes_ + sizeof puntero, &largo, sizeof largo);
        return *this;
    }

    Vista_Texto& operator=(const char* texto) { return *this = std::string_view(texto); }
    Vista_Texto& operator=(const std::string& texto) { return *this = std::string_view(texto); }

    // The result need not end in a NUL, as a view may cover part of a longer text: use it together
    // with size().
    const char* data() const
    {
        const char* puntero = nullptr;
        std::memcpy(&puntero, bytes_, sizeof puntero);
        return puntero;
    }
    std::size_t size() const
    {
        uint32_t largo = 0;
        std::memcpy(&largo, bytes_ + sizeof(const char*), sizeof largo);
        return largo;
    }
    std::size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    // There is no bounds check: i must be below size().
    char operator[](std::size_t i) const { return data()[i]; }
    char front() const { return data()[0]; }
    // The text must not be empty, or size() - 1 wraps round to the largest std::size_t.
    char back() const { return data()[size() - 1]; }

    operator std::string_view() const { return {data(), size()}; } // NOLINT: reads as a view
    explicit operator std::string() const { return std::string(data(), size()); }
    // The piece points into the same characters and copies nothing. A start equal to size() gives
    // an empty piece; one beyond it throws std::out_of_range.
    std::string_view substr(std::size_t inicio, std::size_t cantidad = npos) const
    {
        return std::string_view(*this).substr(inicio, cantidad);
    }
    std::size_t find(std::string_view parte, std::size_t desde = 0) const
    {
        return std::string_view(*this).find(parte, desde);
    }
    std::size_t find(char c, std::size_t desde = 0) const
    {
        return std::string_view(*this).find(c, desde);
    }
    bool starts_with(std::string_view inicio) const
    {
        return std::string_view(*this).starts_with(inicio);
    }
    int compare(std::string_view otra) const { return std::string_view(*this).compare(otra); }

    // Compares the characters, not the addresses, so equal texts kept in different places are
    // equal.
    bool operator==(const Vista_Texto& otra) const
    {
        return std::string_view(*this) == std::string_view(otra);
    }
    friend bool operator==(const Vista_Texto& a, std::string_view b)
    {
        return std::string_view(a) == b;
    }
    friend bool operator==(const Vista_Texto& a, const char* b)
    {
        return std::string_view(a) == std::string_view(b);
    }
    friend bool operator==(const Vista_Texto& a, const std::string& b)
    {
        return std::string_view(a) == std::string_view(b);
    }
    friend auto operator<=>(const Vista_Texto& a, const Vista_Texto& b)
    {
        return std::string_view(a) <=> std::string_view(b);
    }
    // The sums return a std::string with its own characters, which no longer depends on the viewed
    // text.
    friend std::string operator+(const Vista_Texto& a, std::string_view b)
    {
        std::string texto(a);
        texto += b;
        return texto;
    }
    friend std::string operator+(std::string_view a, const Vista_Texto& b)
    {
        std::string texto(a);
        texto += std::string_view(b);
        return texto;
    }
    friend std::string operator+(const std::string& a, const Vista_Texto& b)
    {
        std::string texto(a);
        texto += std::string_view(b);
        return texto;
    }
    friend std::string operator+(const char* a, const Vista_Texto& b)
    {
        return std::string_view(a) + b;
    }
    friend std::string operator+(const Vista_Texto& a, const char* b)
    {
        return a + std::string_view(b);
    }
    friend std::ostream& operator<<(std::ostream& salida, const Vista_Texto& texto)
    {
        return salida << std::string_view(texto);
    }

private:
    // The zeroed bytes make a default view read as length 0, hence empty, before any assignment.
    char bytes_[sizeof(const char*) + sizeof(uint32_t)]{};
};
