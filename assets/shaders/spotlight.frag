// Leaves a sprite in the dark but for a round pool of light.
// u_aspectRatio: the sprite's width over its height.
// u_scenter: the pool's centre, from (0, 0) at the sprite's bottom left to (1, 1).
// u_algorithm: 0 a steady pool; 1 it widens over the effect's time; 2 it breathes once in each such time.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform float u_aspectRatio;
uniform vec2 u_scenter;
uniform int u_algorithm;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying float v_progress;
varying float v_cycle;

const float fullTurn = 6.2831853;
const float darkness = 0.25;

// As a share of the sprite's shorter side.
float poolRadius() {
    if (u_algorithm == 1)
        return mix(0.15, 0.6, smoothstep(0.0, 1.0, v_progress));
    return u_algorithm == 2 ? 0.4 + 0.08 * sin(v_cycle * fullTurn) : 0.4;
}

void main() {
    vec2 offset = (v_local - u_scenter) * vec2(u_aspectRatio, 1.0) / min(u_aspectRatio, 1.0);
    float brightness = mix(1.0, darkness, smoothstep(0.6, 1.0, length(offset) / poolRadius()));
    vec4 color = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(color.rgb * brightness, color.a) * v_color;
}
