// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

// The rows of a table held as one text, each row ended by a line feed, read first to last
// without a view per row stored anywhere. The count is known beforehand (progress reports it).
class Filas_Texto final
{
public:
    Filas_Texto(std::string_view texto, std::size_t cantidad) : texto_(texto), cantidad_(cantidad)
    {
    }

    std::size_t size() const { return cantidad_; }

    class iterator
    {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(std::string_view resto) : resto_(resto) { Tomar(); }

        std::string_view operator*() const { return fila_; }
        iterator& operator++()
        {
            Tomar();
            return *this;
        }
        void operator++(int) { Tomar(); }
        bool operator==(std::default_sentinel_t) const { return fin_; }

    private:
        void Tomar()
        {
            if (resto_.empty()) {
                fin_ = true;
                return;
            }
            const std::size_t salto = resto_.find('\n');
            fila_ = resto_.substr(0, salto);
            resto_.remove_prefix(salto == std::string_view::npos ? resto_.size() : salto + 1);
        }

        std::string_view resto_;
        std::string_view fila_;
        bool fin_ = false;
    };

    iterator begin() const { return iterator(texto_); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::string_view texto_;
    std::size_t cantidad_;
};
