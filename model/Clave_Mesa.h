// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

// A mesa's Clave: eight digits in the tables (six of the centre, two of the mesa). Held in the
// record itself up to 12 characters, so a record copies and moves as plain bytes; the loader
// makes a longer one (a centre text with leading zeros) as a view of a text its list keeps.
// Reads like a constant std::string. A geography entry's six-digit Clave is held the same way.
class Clave_Mesa final
{
public:
    static constexpr std::size_t Capacidad = 12;
    static constexpr std::size_t npos = std::string_view::npos;

    Clave_Mesa() = default;
    // Up to Capacidad characters; a longer text throws std::length_error.
    Clave_Mesa(std::string_view texto) { *this = texto; } // NOLINT: converts like a string
    Clave_Mesa& operator=(std::string_view texto)
    {
        if (texto.size() > Capacidad) {
            throw std::length_error("Clave_Mesa: clave de más de 12 caracteres");
        }
        std::memcpy(bytes_, texto.data(), texto.size());
        largo_ = static_cast<uint8_t>(texto.size());
        return *this;
    }
    // A key of any length that views texto, which must outlive it.
    static Clave_Mesa Vista(std::string_view texto)
    {
        if (texto.size() <= Capacidad) {
            return Clave_Mesa(texto);
        }
        Clave_Mesa clave;
        const char* puntero = texto.data();
        const auto largo = static_cast<uint32_t>(texto.size());
        std::memcpy(clave.bytes_, &puntero, sizeof puntero);
        std::memcpy(clave.bytes_ + sizeof puntero, &largo, sizeof largo);
        clave.largo_ = Vista_Externa;
        return clave;
    }

    const char* data() const
    {
        if (largo_ != Vista_Externa) {
            return bytes_;
        }
        const char* puntero = nullptr;
        std::memcpy(&puntero, bytes_, sizeof puntero);
        return puntero;
    }
    std::size_t size() const
    {
        if (largo_ != Vista_Externa) {
            return largo_;
        }
        uint32_t largo = 0;
        std::memcpy(&largo, bytes_ + sizeof(const char*), sizeof largo);
        return largo;
    }
    bool empty() const { return size() == 0; }

    operator std::string_view() const { return {data(), size()}; } // NOLINT: reads as a string
    explicit operator std::string() const { return std::string(data(), size()); }
    std::string substr(std::size_t inicio, std::size_t cantidad = npos) const
    {
        return std::string(std::string_view(*this).substr(inicio, cantidad));
    }
    int compare(std::string_view otra) const { return std::string_view(*this).compare(otra); }

    bool operator==(const Clave_Mesa& otra) const
    {
        return std::string_view(*this) == std::string_view(otra);
    }
    friend bool operator==(const Clave_Mesa& a, std::string_view b)
    {
        return std::string_view(a) == b;
    }
    friend std::string operator+(const Clave_Mesa& a, std::string_view b)
    {
        std::string texto(a);
        texto += b;
        return texto;
    }
    friend std::string operator+(std::string_view a, const Clave_Mesa& b)
    {
        std::string texto(a);
        texto += std::string_view(b);
        return texto;
    }
    friend std::ostream& operator<<(std::ostream& salida, const Clave_Mesa& clave)
    {
        return salida << std::string_view(clave);
    }

private:
    static constexpr uint8_t Vista_Externa = 0xFF;

    static_assert(Capacidad >= sizeof(const char*) + sizeof(uint32_t)); // room for a view
    char bytes_[Capacidad]{};
    uint8_t largo_ = 0;
};
